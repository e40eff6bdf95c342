/*
 * Runs a visit to the prize wheel: load the prizes, show an ad, spin, claim the prize and count
 * down to the next spin. After an earned ad closes, the spin and the backend claim run side by
 * side, and ShowObtained is reached when both are done, from Update or from the claim's answer,
 * whichever comes last. Flags such as waitingForAd and claimInFlight keep a second spin from
 * starting in between; Init resets them for each visit. The prize itself is granted to the session
 * even if the player has left.
 */
#include "game/screens/wheelrewards/WheelRewardsManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"

#include <memory>
#include <vector>

namespace {

using Functions = CustomEnums::CloudScriptFunctions;
// The ad handlers compare the reported name with this one and ignore ads shown for other rewards.
constexpr std::string_view SPIN_AD = CustomEnums::Ads::Rewarded::GainSpinReward;

// What a granted prize changes outside the screen: the session's balances and the top menu.
void GrantToSession(const ObtainedReward& reward) {
    // An answer can carry a wait without a prize, and then neither balances nor analytics may
    // change.
    if (!reward.HasObtained) {
        return;
    }
    if (GameManager::_sessionDataManager != nullptr) {
        if (reward.Coins > 0) {
            GameManager::_sessionDataManager->AddCoins(reward.Coins);
        }
        if (reward.Gems > 0) {
            GameManager::_sessionDataManager->AddGems(reward.Gems);
        }
    }
    if (GameManager::_analyticsManager != nullptr) {
        GameManager::_analyticsManager->RegisterAnalytics(CustomEnums::Analytics::WheelPrize);
    }
}

// Kept apart from GrantToSession so that, with the screen open, this refresh waits until the wheel
// has stopped and does not give the prize away early.
void RefreshTopMenu() {
    if (GameManager::_topMenu != nullptr) {
        GameManager::_topMenu->UpdateUserCurrencies();
    }
}

} // namespace

MenuScreenPanel* GameManager::WheelRewardsManager::View() const {
    return _customPanels != nullptr ? _customPanels->WheelRewardsPanel : nullptr;
}

// The same object as View(), but with its own type, for the calls the base class does not know.
// Null while there are no custom panels, which callers have to check.
UIWheelRewardsPanel* GameManager::WheelRewardsManager::Panel() const {
    return _customPanels != nullptr ? _customPanels->WheelRewardsPanel : nullptr;
}

// Puts the visit's state back to the start before it attaches the ad events and asks for the list,
// so no answer can meet flags from the last visit.
void GameManager::WheelRewardsManager::Init() {
    MenuScreenManager::Init();
    // Added on the first visit and used again on later ones; without the check each visit would
    // add another component.
    if (rewardAnimator == nullptr) {
        rewardAnimator = object()->AddComponent<AnimatorManager>();
    }
    loaded = false;
    canGetReward = false;
    waitingForAd = false;
    spin = WheelSpin();
    claimInFlight = false;
    holdingOverlayForClaim = false;
    answeredClaim.reset();
    countdown.Stop();
    AttachAdsEvents(true);
    InitWheelModalRewards();
}

// Stops the spin and the countdown but does not cancel a claim under way: its success handler in
// ObtainReward still grants the prize.
void GameManager::WheelRewardsManager::Dispose() {
    AttachAdsEvents(false);
    MenuScreenManager::Dispose();
    countdown.Stop();
    spin = WheelSpin();
    canGetReward = false;
    waitingForAd = false;
}

void GameManager::WheelRewardsManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    if (UIWheelRewardsPanel* view = Panel()) {
        ScreenEvents::Attach(attach, view->Fields.BtnObtainReward, [this] { WatchAdsForSpinReward(); });
    }
}

// Does nothing when the state is already as asked, so repeated calls neither register the handlers
// twice nor detach them twice. adListeners keeps what the ads manager needs to detach exactly
// these handlers.
void GameManager::WheelRewardsManager::AttachAdsEvents(bool attach) {
    if (_mediationAdsManager == nullptr || attach == adsAttached) {
        return;
    }
    adsAttached = attach;
    if (!attach) {
        _mediationAdsManager->DetachRewardedVideoEvents(adListeners);
        return;
    }
    adListeners = _mediationAdsManager->AttachRewardedVideoEvents(
        {}, [this](const std::string& n, const std::string& u) { OnRewardedAdUserEarnedReward(n, u); },
        [this](const std::string& n, const std::string& u) { OnRewardedAdClosed(n, u); },
        [this](const std::string& n, const std::string& u) { OnRewardedAdFailedToShow(n, u); });
}

// Also runs again after the countdown ends, after a claim that brings no wait, and as the retry of
// its own error message. Both answers take the loading overlay down before they show anything
// else.
void GameManager::WheelRewardsManager::InitWheelModalRewards() {
    if (_playFabManager == nullptr) {
        return;
    }
    ShowLoading();
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::GetWheelRewardsList), std::nullopt,
        ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& result) {
            const CloudResultReader reader(result);
            const std::string prizeWonId = reader.ReadText("PrizeWonId");
            const std::int32_t missingTime = reader.ReadInt("MissingTime");
            const auto sectors = reader.Read<std::vector<WheelRewardsItem>>("WheelRewardsList");
            HideLoading();
            if (_sessionDataManager != nullptr) {
                // The prize is already chosen when the list arrives. Its id is kept in the
                // session, where OnGainSpinReward reads it to find the angle to stop at.
                _sessionDataManager->InitWheelRewardsList(prizeWonId, missingTime, sectors);
            }
            // Set on success only, so a failed load leaves the spin button without effect.
            loaded = true;
            StartCountdown(missingTime);
            if (UIWheelRewardsPanel* view = Panel()) {
                view->ShowModal(missingTime, sectors);
            }
        }),
        ForThisVisit([this](const Halvane::PlayFabError&) {
            HideLoading();
            ShowError(Global::ConstStrings().ListNotLoaded(), [this] { InitWheelModalRewards(); });
        }));
}

// A press counts only with a loaded list and with no spin, claim, ad or wait in progress. Each of
// these would otherwise allow a second claim or a spin the backend does not yet offer.
void GameManager::WheelRewardsManager::WatchAdsForSpinReward() {
    UIWheelRewardsPanel* view = Panel();
    if (!loaded || spin.Running() || claimInFlight || waitingForAd || countdown.Running() || view == nullptr) {
        return;
    }
    // Closed at once: a second press before the ad covers the screen would ask for a second ad.
    view->UpdateObtainRewardButton(false);
    if (_mediationAdsManager != nullptr && _mediationAdsManager->IsRewardedVideoReady(SPIN_AD)) {
        // Set before the ad is shown, since the ad handlers ignore events that arrive while it is
        // false, even one raised during the call itself.
        waitingForAd = true;
        _mediationAdsManager->ShowRewardedVideo(SPIN_AD);
        return;
    }
    if (rewardAnimator != nullptr) {
        rewardAnimator->ShowAdNotReadyAnimation(view->Fields.PanelArea, _scriptableObjectShop);
    }
    ReopenSpinButton();
}

// Only notes that the ad was earned. The spin starts in OnRewardedAdClosed, so the wheel does not
// turn hidden behind the ad.
void GameManager::WheelRewardsManager::OnRewardedAdUserEarnedReward(const std::string& adName, const std::string&) {
    if (adName == SPIN_AD && waitingForAd) {
        canGetReward = true;
    }
}

void GameManager::WheelRewardsManager::OnRewardedAdClosed(const std::string& adName, const std::string&) {
    if (adName != SPIN_AD || !waitingForAd) {
        return;
    }
    waitingForAd = false;
    if (canGetReward) {
        OnGainSpinReward();
    } else {
        // Closed without being earned: no spin, and the button opens for another try.
        ReopenSpinButton();
    }
}

void GameManager::WheelRewardsManager::OnRewardedAdFailedToShow(const std::string& adName, const std::string&) {
    if (adName == SPIN_AD && waitingForAd) {
        waitingForAd = false;
        ReopenSpinButton();
    }
}

// Starts the animation and the claim together. The target angle comes from the prize id loaded
// with the list, so the wheel can turn without waiting for the claim's answer.
void GameManager::WheelRewardsManager::OnGainSpinReward() {
    // One earned ad is one spin: a later ad that closes unearned must not spin again.
    canGetReward = false;
    const std::string prizeWonId = _sessionDataManager != nullptr ? _sessionDataManager->GetPrizeWonId() : "";
    spin = WheelSpin(WheelSpin::TargetAngle(prizeWonId));
    // An answer left from an earlier claim would otherwise be shown as soon as this spin stops.
    answeredClaim.reset();
    ObtainReward();
}

// Sends the claim and splits its answer in two: the grant to the session happens in any case, the
// display only if the visit is still open. The error message's retry calls this again without a
// new spin.
void GameManager::WheelRewardsManager::ObtainReward() {
    if (_playFabManager == nullptr) {
        return;
    }
    claimInFlight = true;
    // Shared by both handlers: it turns true only if the visit's handler really ran, which tells
    // the outer one whether the screen has taken care of the display.
    auto shown = std::make_shared<bool>(false);
    auto forScreen = ForThisVisit([this, shown](const ObtainedReward& reward) {
        lastObtained = reward;
        *shown = true;
        claimInFlight = false;
        if (spin.Running()) {
            // The wheel is still turning, so the answer is set aside; Update shows it in the frame
            // the spin ends.
            answeredClaim = reward;
            return;
        }
        ShowObtained(reward);
    });
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::ObtainWheelReward), std::nullopt,
        // Not tied to the visit: the prize is the player's even when the screen was left meanwhile.
        [forScreen, shown](const Halvane::ExecuteCloudScriptResult& result) mutable {
            const auto reward = CloudResultReader(result).Read<ObtainedReward>("ObtainedReward");
            GrantToSession(reward);
            if (GameManager::_sessionDataManager != nullptr) {
                // Stored even when the screen is closed, so the session knows the new wait.
                GameManager::_sessionDataManager->SetWheelRewardsMissingTime(reward.MissingTime);
            }
            forScreen(reward);
            if (!*shown) {
                // With the visit over, ShowObtained will not run, so the top menu has to be
                // refreshed here.
                RefreshTopMenu();
            }
        },
        ForThisVisit([this](const Halvane::PlayFabError&) {
            claimInFlight = false;
            // The overlay is up only if the wheel stopped before this failure came; it has to go
            // before the error message appears.
            if (holdingOverlayForClaim) {
                holdingOverlayForClaim = false;
                HideLoading();
            }
            ShowError(Global::ConstStrings().RewardNotConfirmed(), [this] { ObtainReward(); },
                      [this] { GoBack(); });
        }));
}

void GameManager::WheelRewardsManager::Update() {
    // Unscaled time keeps the wheel and the countdown going even when the game's time scale is 0.
    const float dt = engine::Time::unscaledDeltaTime();
    UIWheelRewardsPanel* view = Panel();
    if (!IsOpen() || view == nullptr) {
        return;
    }
    if (spin.Running()) {
        spin.Advance(dt);
        view->SetWheelRotation(spin.Angle());
        // Asked again after Advance, so this branch runs once for each spin, in the frame it
        // stops.
        if (!spin.Running()) {
            if (answeredClaim) {
                // Copied first, because the reset destroys the stored answer.
                const ObtainedReward reward = *answeredClaim;
                answeredClaim.reset();
                ShowObtained(reward);
            } else if (claimInFlight && !holdingOverlayForClaim) {
                // The wheel has stopped and the answer is still coming: say so.
                holdingOverlayForClaim = true;
                ShowLoading();
            }
        }
    }
    if (countdown.Advance(dt)) {
        view->UpdateMissingTime(countdown.Remaining());
    }
    if (countdown.JustEnded()) {
        // The backend opens the wheel again now: ask it, and let the answer open the button.
        InitWheelModalRewards();
    }
}

// Brings the screen in line with a claim's answer once the wheel stands still. A MissingTime of
// 3600 starts an hour's countdown and locks the button; 0 or less loads the list again.
void GameManager::WheelRewardsManager::ShowObtained(const ObtainedReward& reward) {
    if (holdingOverlayForClaim) {
        holdingOverlayForClaim = false;
        HideLoading();
    }
    RefreshTopMenu();
    UIWheelRewardsPanel* view = Panel();
    if (reward.MissingTime > 0) {
        // Paid now, or paid already this period (another device, an answer lost): either way the
        // next spin waits, and the label counts it down.
        StartCountdown(reward.MissingTime);
        if (view != nullptr) {
            view->UpdateMissingTime(reward.MissingTime);
            view->UpdateObtainRewardButton(false);
        }
        return;
    }
    // Not paid and no wait: the wheel's prize is not what the backend holds; load it again.
    InitWheelModalRewards();
}

void GameManager::WheelRewardsManager::StartCountdown(std::int64_t missingTime) {
    countdown.Start(missingTime);
}

// Checks the conditions again instead of simply unlocking: the button stays locked while no list
// is loaded or a countdown runs.
void GameManager::WheelRewardsManager::ReopenSpinButton() {
    if (UIWheelRewardsPanel* view = Panel()) {
        view->UpdateObtainRewardButton(loaded && !countdown.Running());
    }
}
