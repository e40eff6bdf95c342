/*
 * Answers a script's wait by comparing the figures on screen with the session's.
 * RunWheelScriptCommand parses the words, has PrizeNotShownBecause take one look at the current
 * state and packs the result in a GameWait; nothing here blocks or remembers an earlier call. An
 * empty reason means the wait is met, and any other text says what still differs.
 */
#include "game/screens/wheelrewards/WheelScriptCommand.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/screens/wheelrewards/WheelRewardsManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsString.h"

#include <sstream>

namespace {

// A missing world, object or label gives a marker that no formatted number equals, so the
// comparison fails and the reason names the path.
std::string TextAt(const std::string& path) {
    engine::World* world = engine::World::Current();
    engine::Object* object = world != nullptr ? world->FindUnique(path) : nullptr;
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->text : "<no label " + path + ">";
}

} // namespace

// The checks run from preconditions to display and the first failure is the one reported.
std::string PrizeNotShownBecause() {
    auto* wheel = GameManager::WheelRewards();
    auto* session = GameManager::_sessionDataManager;
    UIWheelRewardsPanel* view = GameManager::_customPanels != nullptr ? GameManager::_customPanels->WheelRewardsPanel
                                                                      : nullptr;
    if (wheel == nullptr || session == nullptr || view == nullptr || !wheel->IsOpen()) {
        return std::string("the wheel is not open");
    }
    // The backend's answer can be recorded while the wheel is still turning, so a granted prize
    // alone does not prove that it is shown; the label checks below do.
    if (!wheel->LastObtained() || !wheel->LastObtained()->HasObtained) {
        return std::string("no prize was granted in this run");
    }
    using Halvane::Utils::String::GetDottedNumber;
    const std::string coins = GetDottedNumber(session->GetUserCoins());
    const std::string gems = GetDottedNumber(session->GetUserGems());
    if (TextAt("lblCoins") != coins || TextAt("lblGems") != gems) {
        return "the top menu shows " + TextAt("lblCoins") + " coins and " + TextAt("lblGems") + " gems, the session " +
               coins + " and " + gems;
    }
    if (!wheel->Countdown().Running()) {
        return std::string("the wait until the next spin does not count down");
    }
    const std::string wait =
        Halvane::Utils::Date::ConvertSecondsToCountdown(static_cast<double>(wheel->Countdown().Remaining()));
    // Compared as text, so a label still on the previous second counts as not shown yet.
    if (TextAt("lblObtainReward") != wait) {
        return "the spin button says " + TextAt("lblObtainReward") + ", the wait is " + wait;
    }
    if (view->Fields.BtnObtainReward->interactable) {
        return std::string("the spin button still takes taps");
    }
    return std::string();
}

std::optional<engine::GameWait> RunWheelScriptCommand(const std::string& command) {
    // Only the start of the text is tested, so a longer first word such as "wheels" also gets past
    // here; its remaining words then decide.
    if (command.rfind("wheel", 0) != 0) {
        return std::nullopt;
    }
    engine::GameWait wait;
    std::istringstream in(command);
    std::string wheel, name;
    float seconds = -1;
    in >> wheel >> name >> seconds;
    // With no third word, seconds keeps its -1 and is refused. Reading must also end exactly at
    // the end of the text: "wheel wait-prize-shown 30" passes, while "30 s" or a trailing space
    // fails.
    if (name != "wait-prize-shown" || seconds < 0 || !in.eof()) {
        wait.error = "unknown wheel command '" + command + "' (known: game wheel wait-prize-shown SECONDS)";
        return wait;
    }
    wait.timeoutSeconds = seconds;
    wait.seen = PrizeNotShownBecause();
    wait.satisfied = wait.seen.empty();
    return wait;
}
