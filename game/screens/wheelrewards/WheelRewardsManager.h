#pragma once
// The controller of the Wheel of Rewards screen. A visit loads the sectors, the prize the next
// spin wins (drawn by the backend) and the wait; a spin is one rewarded ad, earned and closed,
// then the turn of the wheel to that prize while "obtainWheelReward" is already on its way, so
// leaving during the turn never loses the prize: the coins and gems land in the session and on the
// top menu whenever the answer comes. The wait counts down with the clock; at 0 the screen loads
// again and the button opens.
//
// The spin button closes as soon as it is pressed, and opens again only when no spin came of it
// (no ad ready, the ad failed, or it closed without its reward). A failed load shows the error
// with Retry and keeps the button closed.

#include "game/ads/MediationAdsManager.h"
#include "game/data/records/RewardRecords.h"
#include "game/screens/wheelrewards/WheelSpin.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"
#include "game/shell/ui/SecondsCountdown.h"

#include <optional>
#include <string>

class AnimatorManager;
class UIWheelRewardsPanel;

class GameManager::WheelRewardsManager : public MenuScreenManager {
public:
    void Init() override;
    void Dispose() override;
    void Update() override;

    void InitWheelModalRewards();
    void WatchAdsForSpinReward();
    // The rewarded-ad events, as the ads service sends them to every listener.
    void OnRewardedAdUserEarnedReward(const std::string& adName, const std::string& adUnitId);
    void OnRewardedAdClosed(const std::string& adName, const std::string& adUnitId);
    void OnRewardedAdFailedToShow(const std::string& adName, const std::string& adUnitId);

    // For tests and scripts: what the visit is doing.
    bool CanGetReward() const { return canGetReward; }
    bool Spinning() const { return spin.Running(); }
    const SecondsCountdown& Countdown() const { return countdown; }
    // The last prize the backend answered in this run, shown or not.
    const std::optional<ObtainedReward>& LastObtained() const { return lastObtained; }

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    UIWheelRewardsPanel* Panel() const;
    void AttachAdsEvents(bool attach);
    void OnGainSpinReward();
    void ObtainReward();
    // The claim's answer for the screen, once the wheel has stopped.
    void ShowObtained(const ObtainedReward& reward);
    void StartCountdown(std::int64_t missingTime);
    void ReopenSpinButton();

    bool loaded = false;
    bool canGetReward = false;
    // An ad was asked for by this screen and has not closed yet.
    bool waitingForAd = false;
    WheelSpin spin;
    bool claimInFlight = false;
    bool holdingOverlayForClaim = false;
    std::optional<ObtainedReward> answeredClaim;
    std::optional<ObtainedReward> lastObtained;
    SecondsCountdown countdown;
    bool adsAttached = false;
    Halvane::MediationAdsManager::RewardedVideoListeners adListeners;
    AnimatorManager* rewardAnimator = nullptr;
};
