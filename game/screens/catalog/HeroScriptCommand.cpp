/*
 * Runs the "hero buy" script line as a wait that is asked again until it is satisfied, fails or
 * times out. The first call with a session sends the purchase, and later calls only look at the
 * shared pending record that the backend's callbacks fill in. The call that finds the answer
 * clears the record and reports the outcome.
 */
#include "game/screens/catalog/HeroScriptCommand.h"

#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/shell/hub/GameManager.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr const char* USAGE = "game hero buy ID [SECONDS]";
constexpr float DEFAULT_SECONDS = 10;

// The purchase the script waits for; the next "buy" line starts a new one.
struct PendingPurchase {
    bool answered = false;
    // Empty means the hero was sold, so every failed answer has to leave some text here.
    std::string failure;
};
std::shared_ptr<PendingPurchase> pending;

} // namespace

std::optional<engine::GameWait> RunHeroScriptCommand(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // No value, rather than an error, tells the caller that the command belongs to someone else.
    if (words.empty() || words[0] != "hero") {
        return std::nullopt;
    }
    engine::GameWait wait;
    wait.timeoutSeconds = DEFAULT_SECONDS;
    if (words.size() < 3 || words.size() > 4 || words[1] != "buy") {
        wait.error = "unknown hero command '" + command + "' (known: " + USAGE + ")";
        return wait;
    }
    if (words.size() == 4) {
        const std::string& text = words[3];
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wait.timeoutSeconds);
        // The whole word must be a number above zero: "2.5" passes, while "5s" stops before its
        // end and "0" is no time to wait.
        if (ec != std::errc() || end != text.data() + text.size() || wait.timeoutSeconds <= 0) {
            wait.error = std::string("the time to wait is a number of seconds (") + USAGE + ")";
            return wait;
        }
    }
    const std::string& heroId = words[2];
    if (!pending) {
        Halvane::PlayFabManager* backend = GameManager::_playFabManager;
        if (backend == nullptr || !backend->HasSession()) {
            // Not an error: nothing is pending yet, so the next call tries again until the time
            // runs out.
            wait.seen = "the player is not signed in yet";
            return wait;
        }
        auto purchase = std::make_shared<PendingPurchase>();
        // Set before the call, so an answer that arrives during it is already seen by the check
        // below.
        pending = purchase;
        backend->ExecuteCloudScript(
            std::string(CustomEnums::CloudScriptFunctions::BuyHero),
            nlohmann::json{{"CatalogVersion", "HeroesCatalog"}, {"CharacterName", heroId}},
            [purchase](const Halvane::ExecuteCloudScriptResult& result) {
                // The callbacks hold their own share of the record, so a late answer never writes
                // to freed memory. A script error arrives here, in a call that itself succeeded.
                purchase->answered = true;
                if (result.Error) {
                    purchase->failure = result.Error->Name + ": " + result.Error->Message;
                }
            },
            [purchase](const Halvane::PlayFabError& error) {
                purchase->answered = true;
                purchase->failure = error.ErrorMessage.empty() ? "the call failed" : error.ErrorMessage;
            });
    }
    if (!pending->answered) {
        wait.seen = "buyHero \"" + heroId + "\" has not been answered";
        return wait;
    }
    // Cleared before either outcome is returned, so a refusal does not block the next purchase;
    // the local share keeps the failure text for the message.
    const std::shared_ptr<PendingPurchase> done = std::move(pending);
    pending.reset();
    if (!done->failure.empty()) {
        wait.error = "the backend refused to sell \"" + heroId + "\": " + done->failure;
        return wait;
    }
    wait.satisfied = true;
    return wait;
}
