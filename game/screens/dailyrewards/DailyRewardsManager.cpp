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
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>

using State = GameSpecificGameSceneFSMState;
using Loader = GameManager::CommonMethods::Loader;
using Functions = CustomEnums::CloudScriptFunctions;
namespace UI = Halvane::Utils::UserInterface;

void GameManager::DailyRewardsManager::Init() {
    visit.Begin();
    // Wired first, so the player can always leave, whatever the load does.
    AttachEvents(true);
    SetClaimButtonsEnabled(false);
    InitDailyModalRewards();
}

void GameManager::DailyRewardsManager::Dispose() {
    AttachEvents(false);
    visit.End();
}

void GameManager::DailyRewardsManager::Close() {
    _gameState->ChangeState(State::Home);
}

void GameManager::DailyRewardsManager::SetClaimButtonsEnabled(bool enabled) {
    for (engine::Button* button : _customPanels->DailyRewardsPanel->Fields.BtnDailyReward) {
        UI::SetEnabled(button, enabled);
    }
}

void GameManager::DailyRewardsManager::InitDailyModalRewards() {
    UIDailyRewardsPanel* view = _customPanels->DailyRewardsPanel;
    view->HideNotice();
    Loader::ShowLoadingPanel();
    const std::uint64_t ticket = visit.Ticket();
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::GetDailyLoginRewardsList), std::nullopt,
        [this, ticket](const Halvane::ExecuteCloudScriptResult& result) {
            const auto list = CloudResultReader(result).Read<std::vector<DailyRewardsItem>>("RewardsList");
            Loader::HideLoadingPanel();
            if (!visit.IsCurrent(ticket)) {
                return;
            }
            _sessionDataManager->InitDailyRewardsList(list);
            ShowDailyLoginRewardsModal();
        },
        [this, ticket](const Halvane::PlayFabError&) {
            Loader::HideLoadingPanel();
            if (!visit.IsCurrent(ticket)) {
                return;
            }
            // Never an empty week that looks like the server's: the days stay hidden.
            UIDailyRewardsPanel* view = _customPanels->DailyRewardsPanel;
            view->HideDays();
            retry = Retry::Load;
            view->ShowNotice(Global::ConstStrings().ListNotLoaded(), true);
        });
}

void GameManager::DailyRewardsManager::ShowDailyLoginRewardsModal() {
    const auto& list = _sessionDataManager->GetDailyRewardsList();
    UIDailyRewardsPanel* view = _customPanels->DailyRewardsPanel;
    view->ShowModal(DailyRewardDays::Make(list ? *list : std::vector<DailyRewardsItem>{},
                                          Global::ApplicationStrings.DailyRewards));
    if (unconfirmedRedeemKey) {
        SetClaimButtonsEnabled(false);
        retry = Retry::Redeem;
        view->ShowNotice(Global::ConstStrings().RewardNotConfirmed(), true);
    }
}

void GameManager::DailyRewardsManager::RedeemDailyReward(engine::Button* btnDailyReward) {
    if (btnDailyReward == nullptr || !btnDailyReward->enabled() || unconfirmedRedeemKey) {
        return;
    }
    SendRedeem(Halvane::NewIdempotencyKey());
}

void GameManager::DailyRewardsManager::SendRedeem(const std::string& idempotencyKey) {
    // One gift a day: no second claim leaves while this one is on its way.
    SetClaimButtonsEnabled(false);
    _customPanels->DailyRewardsPanel->HideNotice();
    Loader::ShowLoadingPanel();
    const std::uint64_t ticket = visit.Ticket();
    ChangingCall::Send(
        std::string(Functions::RedeemDailyLoginReward), std::nullopt, idempotencyKey,
        [this, ticket](const Halvane::ExecuteCloudScriptResult& result) {
            const auto reward = CloudResultReader(result).Read<RedeemedReward>("RedeemedReward");
            unconfirmedRedeemKey.reset();
            Loader::HideLoadingPanel();
            OnRedeemed(reward, ticket);
        },
        [this, ticket, idempotencyKey](const Halvane::PlayFabError& error) {
            Loader::HideLoadingPanel();
            if (ChangingCall::AnswerWasLost(error)) {
                unconfirmedRedeemKey = idempotencyKey;
            }
            if (visit.IsCurrent(ticket)) {
                ShowDailyLoginRewardsModal();
            }
        });
}

void GameManager::DailyRewardsManager::OnRedeemed(const RedeemedReward& reward, std::uint64_t ticket) {
    if (reward.HasRedeemed) {
        if (reward.Coins > 0) {
            _sessionDataManager->AddCoins(reward.Coins);
        }
        if (reward.Gems > 0) {
            _sessionDataManager->AddGems(reward.Gems);
        }
        _topMenu->UpdateUserCurrencies();
        _sessionDataManager->SetDailyRewardMissingTime(reward.MissingTime);
        auto& list = _sessionDataManager->GetDailyRewardsList();
        const bool oneCurrent =
            list && std::count_if(list->begin(), list->end(), [](const DailyRewardsItem& item) {
                        return item.Type == DailyRewardsType::Current;
                    }) == 1;
        // The gift is the server's whatever the list said; a list without today's gift is only
        // out of date, and the reload below brings the server's.
        if (oneCurrent) {
            _sessionDataManager->SetDailyRewardRedeemed();
        }
    }
    if (!visit.IsCurrent(ticket)) {
        return;
    }
    if (reward.HasRedeemed) {
        ShowDailyLoginRewardsModal();
    }
    // Not redeemed means taken already, here or elsewhere: the list we show is stale either way.
    InitDailyModalRewards();
}

void GameManager::DailyRewardsManager::OnRetry() {
    if (retry == Retry::Redeem && unconfirmedRedeemKey) {
        SendRedeem(*unconfirmedRedeemKey);
    } else {
        InitDailyModalRewards();
    }
}

void GameManager::DailyRewardsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->DailyRewardsPanel->Fields;
    for (engine::Button* button : fields.BtnDailyReward) {
        ScreenEvents::Attach(attach, button, [this, button] { RedeemDailyReward(button); });
    }
    ScreenEvents::Attach(attach, fields.BtnClose, [this] { Close(); });
    ScreenEvents::Attach(attach, fields.BtnRetry, [this] { OnRetry(); });
}
