/*
 * Fixes the ad format of an interstitial unit and fills in the two hooks its base class calls, one
 * while raising notifications and one while replacing an ad.
 */
#pragma once

#include "game/ads/GoogleMobileAdUnit.h"

// An interstitial unit: the shared notifications plus leaving the application; a replaced ad is
// destroyed.
class GoogleMobileAdInterstitialAd : public GoogleMobileAdUnit {
public:
    GoogleMobileAdInterstitialAd(std::string name, std::string adUnitId, MobileAdsSdk& sdk,
                                 std::shared_ptr<engine::Dispatcher> dispatcher)
        : GoogleMobileAdUnit(std::move(name), std::move(adUnitId), engine::AdFormat::Interstitial, sdk,
                             std::move(dispatcher)) {}

    AdEvent onAdLeavingApplication;

protected:
    void RaiseOwn(GoogleMobileAdNotification notification) override {
        // The failed-to-show and earned-reward notifications reach this hook too, and are dropped
        // here.
        if (notification == GoogleMobileAdNotification::LeavingApplication) {
            onAdLeavingApplication.Invoke(m_Name, m_AdUnitId);
        }
    }
    bool DestroysReplacedAd() const override { return true; }
};
