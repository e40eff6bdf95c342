#pragma once
// What the screens call to show ads by unit name (GameManager::_mediationAdsManager). Handlers
// receive (unit name, unit identifier) and must check the name: every subscriber hears the
// events of every unit.
//
//   auto listeners = ads->AttachRewardedVideoEvents(onOpening, onEarned, onClosed, onFailedToShow);
//   if (ads->IsRewardedVideoReady("gainExtraLife")) ads->ShowRewardedVideo("gainExtraLife");
//   ads->DetachRewardedVideoEvents(listeners);   // only these four handlers go
//
// A screen grants its reward when the closed event follows a user-earned-reward event for its
// own unit name.

#include "engine/core/Listener.h"
#include "game/shell/services/BaseManager.h"

#include <functional>
#include <string>
#include <string_view>

namespace Halvane {

class MediationAdsManager : public BaseManager {
public:
    using AdHandler = std::function<void(const std::string& adName, const std::string& adUnitId)>;

    struct RewardedVideoListeners {
        engine::Listener opening, userEarnedReward, closed, failedToShow;
    };
    struct InterstitialVideoListeners {
        engine::Listener opening, leavingApplication, closed, failedToLoad;
    };

    bool IsRewardedVideoReady(std::string_view adName) const;
    // Nothing (and no event) when it is not ready.
    void ShowRewardedVideo(std::string_view adName);
    bool IsInterstitialVideoReady(std::string_view adName) const;
    void ShowInterstitialVideo(std::string_view adName);

    // Empty handlers are not subscribed. Without the ads service nothing is subscribed.
    RewardedVideoListeners AttachRewardedVideoEvents(AdHandler onOpening, AdHandler onUserEarnedReward,
                                                     AdHandler onClosed, AdHandler onFailedToShow);
    void DetachRewardedVideoEvents(RewardedVideoListeners& listeners);
    InterstitialVideoListeners AttachInterstitialVideoEvents(AdHandler onOpening, AdHandler onLeavingApplication,
                                                             AdHandler onClosed, AdHandler onFailedToLoad);
    void DetachInterstitialVideoEvents(InterstitialVideoListeners& listeners);

    static void ShowTestSuiteMain();
};

} // namespace Halvane
