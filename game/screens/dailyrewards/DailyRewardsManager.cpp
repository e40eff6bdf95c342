/*
 * Loads the week of gifts when the screen opens, draws it, and claims today's gift. The list goes
 * through the session: an answer is stored there first and the cards are drawn from the stored
 * copy. A claim's answer updates the session and then has the week read again. While a claim is
 * unconfirmed its key stays in unconfirmedRedeemKey, which refuses new claims and lets the retry
 * repeat the old one. Work on this screen's widgets after an answer goes through ForThisVisit,
 * while the session update does not.
 */
#include "game/screens/dailyrewards/DailyRewardsManager.h"

#include "engine/ui/Button.h"
#include "game/data/backend/IdempotencyKey.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/dailyrewards/DailyRewardDays.h"
#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ChangingCall.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>

using Functions = CustomEnums::CloudScriptFunctions;
namespace UI = Halvane::Utils::UserInterface;

MenuScreenPanel* GameManager::DailyRewardsManager::View() const {
    return _customPanels != nullptr ? _customPanels->DailyRewardsPanel : nullptr;
}

void GameManager::DailyRewardsManager::Init() {
    MenuScreenManager::Init();
    // Off until ShowModal sets up the cards again, so a tap made before the week arrives is
    // refused by RedeemDailyReward.
    SetClaimButtonsEnabled(false);
    InitDailyModalRewards();
}

void GameManager::DailyRewardsManager::SetClaimButtonsEnabled(bool enabled) {
    for (engine::Button* button : _customPanels->DailyRewardsPanel->Fields.BtnDailyReward) {
        UI::SetEnabled(button, enabled);
    }
}

void GameManager::DailyRewardsManager::InitDailyModalRewards() {
    ShowLoading();
    ChangingCall::Read(
        std::string(Functions::GetDailyLoginRewardsList), std::nullopt,
        ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& result) {
            const auto list = CloudResultReader(result).Read<std::vector<DailyRewardsItem>>("RewardsList");
            HideLoading();
            // Stored before drawing, because ShowDailyLoginRewardsModal takes the list from the
            // session and not from this answer.
            _sessionDataManager->InitDailyRewardsList(list);
            ShowDailyLoginRewardsModal();
        }),
        ForThisVisit([this](const Halvane::PlayFabError&) {
            HideLoading();
            // Never an empty week that looks like the server's: the days stay hidden.
            _customPanels->DailyRewardsPanel->HideDays();
            ShowError(Global::ConstStrings().ListNotLoaded(), [this] { InitDailyModalRewards(); });
        }));
}

void GameManager::DailyRewardsManager::ShowDailyLoginRewardsModal() {
    const auto& list = _sessionDataManager->GetDailyRewardsList();
    _customPanels->DailyRewardsPanel->ShowModal(DailyRewardDays::Make(
        list ? *list : std::vector<DailyRewardsItem>{}, Global::ApplicationStrings.DailyRewards));
    // Has to follow ShowModal: setting up the cards makes today's button live, and an unconfirmed
    // claim must keep it off.
    if (unconfirmedRedeemKey) {
        SetClaimButtonsEnabled(false);
        ShowUnconfirmed();
    }
}

void GameManager::DailyRewardsManager::ShowUnconfirmed() {
    ShowError(Global::ConstStrings().RewardNotConfirmed(), [this] {
        // Looked up when the retry is tapped, not when the box opens, so a key cleared in between
        // sends nothing.
        if (unconfirmedRedeemKey) {
            SendRedeem(*unconfirmedRedeemKey);
        }
    });
}

void GameManager::DailyRewardsManager::RedeemDailyReward(engine::Button* btnDailyReward) {
    // A kept key blocks a fresh claim, since a new key would make it a different request from the
    // one whose answer was lost.
    if (btnDailyReward == nullptr || !btnDailyReward->enabled() || unconfirmedRedeemKey) {
        return;
    }
    SendRedeem(Halvane::NewIdempotencyKey());
}

// The argument may refer to the string inside unconfirmedRedeemKey, which the success handler
// clears, so the failure handler captures its own copy.
void GameManager::DailyRewardsManager::SendRedeem(const std::string& idempotencyKey) {
    // One gift a day: no second claim leaves while this one is on its way.
    SetClaimButtonsEnabled(false);
    ShowLoading();
    // Tied to the visit before the call leaves. If the screen is closed meanwhile, these three do
    // nothing, but the claim handler itself still runs and credits the session.
    auto release = ForThisVisit([this] { HideLoading(); });
    auto reload = ForThisVisit([this](bool redeemed) {
        if (redeemed) {
            ShowDailyLoginRewardsModal();
        }
        // Taken or not, the week shown is out of date: not redeemed means taken already, here
        // or on another device.
        InitDailyModalRewards();
    });
    auto showAgain = ForThisVisit([this] { ShowDailyLoginRewardsModal(); });
    ChangingCall::Send(
        std::string(Functions::RedeemDailyLoginReward), std::nullopt, idempotencyKey,
        [this, release, reload](const Halvane::ExecuteCloudScriptResult& result) mutable {
            const auto reward = CloudResultReader(result).Read<RedeemedReward>("RedeemedReward");
            // An answer settles the claim whether the gift was granted or already taken. The key
            // must go before reload, or the redrawn week would raise the unconfirmed error again.
            unconfirmedRedeemKey.reset();
            ApplyRedeemed(reward);
            release();
            reload(reward.HasRedeemed);
        },
        [this, release, showAgain, idempotencyKey](const Halvane::PlayFabError& error) mutable {
            // A lost answer may hide a granted gift, so the key is kept and showAgain ends in the
            // retry box. Another failure of a first attempt stores no key: showAgain brings
            // today's button back, and the next tap claims under a new one.
            if (ChangingCall::AnswerWasLost(error)) {
                unconfirmedRedeemKey = idempotencyKey;
            }
            release();
            showAgain();
        });
}

void GameManager::DailyRewardsManager::ApplyRedeemed(const RedeemedReward& reward) {
    if (!reward.HasRedeemed) {
        return;
    }
    // The session follows the server whatever screen is open now.
    if (reward.Coins > 0) {
        _sessionDataManager->AddCoins(reward.Coins);
    }
    if (reward.Gems > 0) {
        _sessionDataManager->AddGems(reward.Gems);
    }
    _topMenu->UpdateUserCurrencies();
    _sessionDataManager->SetDailyRewardMissingTime(reward.MissingTime);
    const auto& list = _sessionDataManager->GetDailyRewardsList();
    // The stored list is marked as redeemed only if exactly one item is Current; with none or
    // several there is no single day to mark.
    const bool oneCurrent = list && std::count_if(list->begin(), list->end(), [](const DailyRewardsItem& item) {
                                        return item.Type == DailyRewardsType::Current;
                                    }) == 1;
    // A list without today's gift is only out of date: the gift is the server's all the same, and
    // the reload brings its week.
    if (oneCurrent) {
        _sessionDataManager->SetDailyRewardRedeemed();
    }
}

void GameManager::DailyRewardsManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    // Each handler holds its own button, so RedeemDailyReward can check that the tapped one is
    // still enabled.
    for (engine::Button* button : _customPanels->DailyRewardsPanel->Fields.BtnDailyReward) {
        ScreenEvents::Attach(attach, button, [this, button] { RedeemDailyReward(button); });
    }
}
