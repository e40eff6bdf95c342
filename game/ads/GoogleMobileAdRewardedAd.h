/*
 * Fixes the ad format of a rewarded unit and fills in the two hooks its base class calls, one
 * while raising notifications and one while replacing an ad.
 */
#pragma once

#include "game/ads/GoogleMobileAdUnit.h"

// A rewarded unit: the shared notifications plus failed to show and user earned reward.
class GoogleMobileAdRewardedAd : public GoogleMobileAdUnit {
public:
    GoogleMobileAdRewardedAd(std::string name, std::string adUnitId, MobileAdsSdk& sdk,
                             std::shared_ptr<engine::Dispatcher> dispatcher)
        : GoogleMobileAdUnit(std::move(name), std::move(adUnitId), engine::AdFormat::Rewarded, sdk,
                             std::move(dispatcher)) {}

    AdEvent onAdFailedToShow;
    AdEvent onUserEarnedReward;

protected:
    // Leaving the application also arrives here and is dropped.
    void RaiseOwn(GoogleMobileAdNotification notification) override {
        if (notification == GoogleMobileAdNotification::FailedToShow) {
            onAdFailedToShow.Invoke(m_Name, m_AdUnitId);
        } else if (notification == GoogleMobileAdNotification::UserEarnedReward) {
            onUserEarnedReward.Invoke(m_Name, m_AdUnitId);
        }
    }
    // Load then only clears the old ad's callbacks and lets go of its reference.
    bool DestroysReplacedAd() const override { return false; }
};
