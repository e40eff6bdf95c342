/*
 * Lets screens show ads by unit name and listen to their events. Ready checks and shows go to the
 * static calls of GoogleMobileAd, while attaching and detaching work on the events of its
 * instance, which may be null. The listeners are not stored here: the caller keeps the set an
 * attach returns and hands it to the matching detach.
 */
#include "game/ads/MediationAdsManager.h"

#include "game/ads/GoogleMobileAd.h"

namespace Halvane {

namespace {

engine::Listener Subscribe(GoogleMobileAd::AdEvent& event, MediationAdsManager::AdHandler handler) {
    // An empty handler still yields a default listener, so the slots of the returned set stay in
    // place.
    if (!handler) {
        return {};
    }
    return event.AddListener(std::move(handler));
}

void Unsubscribe(GoogleMobileAd::AdEvent& event, engine::Listener& listener) {
    if (listener.valid()) {
        event.RemoveListener(listener);
    }
    // Reset whether or not anything was removed, so the caller's set no longer refers to a
    // subscription.
    listener = {};
}

} // namespace

bool MediationAdsManager::IsRewardedVideoReady(std::string_view adName) const {
    return GoogleMobileAd::IsRewardedAdAvailableMain(adName);
}

void MediationAdsManager::ShowRewardedVideo(std::string_view adName) {
    // A refusal here is silent, so a screen that waits for an event to give its button back has to
    // ask for readiness itself first.
    if (IsRewardedVideoReady(adName)) {
        GoogleMobileAd::ShowRewardedAdMain(adName);
    }
}

bool MediationAdsManager::IsInterstitialVideoReady(std::string_view adName) const {
    return GoogleMobileAd::IsInterstitialAdAvailableMain(adName);
}

void MediationAdsManager::ShowInterstitialVideo(std::string_view adName) {
    if (IsInterstitialVideoReady(adName)) {
        GoogleMobileAd::ShowInterstitialAdMain(adName);
    }
}

MediationAdsManager::RewardedVideoListeners
MediationAdsManager::AttachRewardedVideoEvents(AdHandler onOpening, AdHandler onUserEarnedReward, AdHandler onClosed,
                                               AdHandler onFailedToShow) {
    GoogleMobileAd* ads = GoogleMobileAd::Instance();
    if (!ads) {
        return {};
    }
    // The set is filled by position, in the order opening, userEarnedReward, closed, failedToShow.
    // All four have the same type, so a swapped pair would compile and later be removed from the
    // wrong event.
    return {Subscribe(ads->onRewardedAdOpeningEvent, std::move(onOpening)),
            Subscribe(ads->onRewardedAdUserEarnedRewardEvent, std::move(onUserEarnedReward)),
            Subscribe(ads->onRewardedAdClosedEvent, std::move(onClosed)),
            Subscribe(ads->onRewardedAdFailedToShowEvent, std::move(onFailedToShow))};
}

void MediationAdsManager::DetachRewardedVideoEvents(RewardedVideoListeners& listeners) {
    GoogleMobileAd* ads = GoogleMobileAd::Instance();
    // With no service there is no event to remove the handlers from, so only the caller's set is
    // emptied.
    if (!ads) {
        listeners = {};
        return;
    }
    Unsubscribe(ads->onRewardedAdOpeningEvent, listeners.opening);
    Unsubscribe(ads->onRewardedAdUserEarnedRewardEvent, listeners.userEarnedReward);
    Unsubscribe(ads->onRewardedAdClosedEvent, listeners.closed);
    Unsubscribe(ads->onRewardedAdFailedToShowEvent, listeners.failedToShow);
}

MediationAdsManager::InterstitialVideoListeners
MediationAdsManager::AttachInterstitialVideoEvents(AdHandler onOpening, AdHandler onLeavingApplication,
                                                   AdHandler onClosed, AdHandler onFailedToLoad) {
    GoogleMobileAd* ads = GoogleMobileAd::Instance();
    if (!ads) {
        return {};
    }
    // The last slot hears failed loads, not failed shows as in the rewarded set, so it can fire
    // when no show was asked for.
    return {Subscribe(ads->onInterstitialAdOpeningEvent, std::move(onOpening)),
            Subscribe(ads->onInterstitialAdLeavingApplicationEvent, std::move(onLeavingApplication)),
            Subscribe(ads->onInterstitialAdClosedEvent, std::move(onClosed)),
            Subscribe(ads->onInterstitialAdFailedToLoadEvent, std::move(onFailedToLoad))};
}

void MediationAdsManager::DetachInterstitialVideoEvents(InterstitialVideoListeners& listeners) {
    GoogleMobileAd* ads = GoogleMobileAd::Instance();
    if (!ads) {
        listeners = {};
        return;
    }
    // Each listener must go back to the event it was attached to, so these pairs mirror
    // AttachInterstitialVideoEvents.
    Unsubscribe(ads->onInterstitialAdOpeningEvent, listeners.opening);
    Unsubscribe(ads->onInterstitialAdLeavingApplicationEvent, listeners.leavingApplication);
    Unsubscribe(ads->onInterstitialAdClosedEvent, listeners.closed);
    Unsubscribe(ads->onInterstitialAdFailedToLoadEvent, listeners.failedToLoad);
}

void MediationAdsManager::ShowTestSuiteMain() {
    GoogleMobileAd::ShowTestSuiteMain();
}

} // namespace Halvane
