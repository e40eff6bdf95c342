/*
 * Fetches the leaderboard with one cloud script call and turns the answer into row records, which
 * the list manager puts into the panel's containers. Opening drops the rows and countdown of the
 * previous visit before asking again. The success handler builds the records first, then the
 * lists, then marks the player's row, and last starts the countdown. From then on the frame update
 * only refreshes the time label.
 */
#include "game/screens/leaderboard/LeaderboardManager.h"

#include "engine/core/Time.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/screens/lists/ListElementsManager.h"
#include "game/screens/lists/ListItemLeaderboardPosition.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/text/Global.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float PORTRAIT_PICTURE = 84;

// Prefers the hub's table and otherwise loads one on first use; the static local keeps that copy,
// so the fallback loads once however many rows ask for portraits.
const ScriptableObjectHeroes& HeroVisuals() {
    if (GameManager::_scriptableObjectHeroes != nullptr) {
        return *GameManager::_scriptableObjectHeroes;
    }
    static const ScriptableObjectHeroes loaded = ScriptableObjectHeroes::Load();
    return loaded;
}

} // namespace

MenuScreenPanel* GameManager::LeaderboardManager::View() const {
    return Panel();
}

UILeaderboardPanel* GameManager::LeaderboardManager::Panel() const {
    return _customPanels != nullptr ? _customPanels->LeaderboardPanel : nullptr;
}

void GameManager::LeaderboardManager::Init() {
    MenuScreenManager::Init();
    rows.clear();
    playerRow.reset();
    countdown.Stop();
    LoadLeaderBoardCompleteData();
}

void GameManager::LeaderboardManager::Dispose() {
    MenuScreenManager::Dispose();
    countdown.Stop();
}

std::shared_ptr<LeaderboardListElement> GameManager::LeaderboardManager::GetLeaderboardListElement(
    int itemId, const LeaderboardUser& leaderboardUser) {
    auto element = std::make_shared<LeaderboardListElement>();
    element->Id = itemId;
    element->LeaderboardUser = leaderboardUser;
    // An unknown portrait id gives a null reference, and the row keeps its default PortraitSprite.
    if (const std::string* reference = HeroVisuals().GetSprite(leaderboardUser.PortraitId)) {
        element->PortraitSprite = ViewBuilder::PictureSprite(*reference, {PORTRAIT_PICTURE, PORTRAIT_PICTURE});
    }
    return element;
}

void GameManager::LeaderboardManager::LoadLeaderBoardCompleteData() {
    // Checked before ShowLoading, since without a backend no callback would come to hide the
    // loading again.
    if (_playFabManager == nullptr) {
        return;
    }
    ShowLoading();
    _playFabManager->ExecuteCloudScript(
        std::string(CustomEnums::CloudScriptFunctions::GetLeaderboardCompleteData),
        nlohmann::json{{"StatisticName", CustomEnums::Leaderboards::EndlessLeaderboard}},
        ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& result) {
            const CloudResultReader reader(result);
            const auto player = reader.Read<LeaderboardUser>("LeaderboardUser");
            const auto entries = reader.Read<std::vector<LeaderboardUser>>("LeaderboardUserList");
            const auto rankRewards = reader.Read<std::vector<LeaderboardRankReward>>("LeaderboardRankRewardList");
            const std::int32_t remainingTime = reader.ReadInt("RemainingTime");
            HideLoading();
            UILeaderboardPanel* view = Panel();
            rows.clear();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                rows.push_back(GetLeaderboardListElement(static_cast<int>(i), entries[i]));
            }
            // Ids count from 0 within one list, so the player's row shares id 0 with the first
            // entry; they are told apart by their separate sets and containers.
            playerRow = GetLeaderboardListElement(0, player);
            if (view != nullptr && _listElementsManager != nullptr) {
                ListItemSet list(view->Fields.LeaderboardContainer, rows);
                _listElementsManager->Init(list);
                ListItemSet own(view->Fields.PlayerPosition, {playerRow});
                _listElementsManager->Init(own);
                // Must follow Init(own): the marking goes through the record's Prefab and is
                // skipped while that is empty.
                view->LoadPlayerData(*playerRow);
            }
            countdown.Start(remainingTime);
            if (view != nullptr) {
                // The label is written at once, because Update writes it only when Advance returns
                // true.
                view->UpdateRemainingTime(remainingTime);
                view->LoadRewardsList(rankRewards);
            }
        }),
        ForThisVisit([this](const Halvane::PlayFabError&) {
            HideLoading();
            ShowError(Global::ConstStrings().ListNotLoaded(), [this] { LoadLeaderBoardCompleteData(); });
        }));
}

void GameManager::LeaderboardManager::Update() {
    // The order matters: while the screen is closed, Advance is not called and the countdown
    // stands still.
    if (!IsOpen() || !countdown.Advance(engine::Time::unscaledDeltaTime())) {
        return;
    }
    if (UILeaderboardPanel* view = Panel()) {
        view->UpdateRemainingTime(countdown.Remaining());
    }
}
