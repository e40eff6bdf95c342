/*
 * Shows the prize waiting for the player and claims it on a button press. Opening asks the backend
 * for the amounts, and the panel derives its display from them. A claim is a second call, whose
 * answer adds the granted amounts to the session and refreshes the top menu before the screen
 * itself is updated. The claiming flag lets one claim run at a time within a visit.
 */
#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"

#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"

#include <memory>

namespace {
using Functions = CustomEnums::CloudScriptFunctions;
} // namespace

MenuScreenPanel* GameManager::LeaderboardRewardManager::View() const {
    return Panel();
}

UILeaderboardRewardPanel* GameManager::LeaderboardRewardManager::Panel() const {
    return _customPanels != nullptr ? _customPanels->LeaderboardRewardPanel : nullptr;
}

void GameManager::LeaderboardRewardManager::Init() {
    MenuScreenManager::Init();
    // The claim's handlers that clear this flag are tied to the visit, so a claim cut off by
    // closing the screen could leave it set and block the button on the next opening.
    claiming = false;
    GetUserLeaderboardPrizeToClaim();
}

// The same call connects and disconnects the button, depending on attach, so both directions name
// the same handler.
void GameManager::LeaderboardRewardManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    if (UILeaderboardRewardPanel* view = Panel()) {
        ScreenEvents::Attach(attach, view->Fields.BtnClaim, [this] { ClaimLeaderboardPrize(); });
    }
}

void GameManager::LeaderboardRewardManager::GetUserLeaderboardPrizeToClaim() {
    if (_playFabManager == nullptr) {
        return;
    }
    ShowLoading();
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::GetUserLeaderboardPrizeToClaim), std::nullopt,
        ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& result) {
            const CloudResultReader reader(result);
            const std::int32_t coins = reader.ReadInt("CoinsReward");
            const std::int32_t gems = reader.ReadInt("GemsReward");
            HideLoading();
            if (UILeaderboardRewardPanel* view = Panel()) {
                // Both amounts go to the panel even when they are 0, which is also how a finished
                // claim is shown.
                view->UpdateRewardInfoAndClaimability(coins, gems);
            }
        }),
        ForThisVisit([this](const Halvane::PlayFabError&) {
            HideLoading();
            ShowError(Global::ConstStrings().ListNotLoaded(), [this] { GetUserLeaderboardPrizeToClaim(); });
        }));
}

void GameManager::LeaderboardRewardManager::ClaimLeaderboardPrize() {
    UILeaderboardRewardPanel* view = Panel();
    if (claiming || view == nullptr || _playFabManager == nullptr) {
        return;
    }
    // Set before the request goes out, so a second press while the answer is pending returns at
    // the guard above and sends no second claim.
    claiming = true;
    view->SetClaimable(false);
    ShowLoading();
    // Wrapped before the request is sent, which ties it to the visit in which the button was
    // pressed, not to one that may be open when the answer arrives.
    auto forScreen = ForThisVisit([this] {
        claiming = false;
        HideLoading();
        if (UILeaderboardRewardPanel* panel = Panel()) {
            panel->UpdateRewardInfoAndClaimability(0, 0);
        }
    });
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::ClaimLeaderboardPrize), std::nullopt,
        // Not tied to the visit: what the backend granted is the player's whether or not the screen
        // is still open.
        [forScreen](const Halvane::ExecuteCloudScriptResult& result) mutable {
            const CloudResultReader reader(result);
            const std::int32_t coins = reader.ReadInt("CoinsReward");
            const std::int32_t gems = reader.ReadInt("GemsReward");
            // Reaches the session through the hub's static members and does not capture this, so
            // the grant needs nothing from the screen. Only positive amounts are added.
            if (GameManager::_sessionDataManager != nullptr) {
                if (coins > 0) {
                    GameManager::_sessionDataManager->AddCoins(coins);
                }
                if (gems > 0) {
                    GameManager::_sessionDataManager->AddGems(gems);
                }
            }
            // Comes after the amounts are added, so that the menu shows the new totals.
            if (GameManager::_topMenu != nullptr) {
                GameManager::_topMenu->UpdateUserCurrencies();
            }
            forScreen();
        },
        ForThisVisit([this](const Halvane::PlayFabError&) {
            // Frees the flag for another attempt. Retry asks for the waiting prize again and does
            // not repeat the claim, so the amounts and the button, disabled since the press,
            // follow the backend's current answer.
            claiming = false;
            HideLoading();
            // The prize stays where it was until a claim succeeds.
            ShowError(Global::ConstStrings().RewardNotConfirmed(),
                      [this] { GetUserLeaderboardPrizeToClaim(); });
        }));
}
