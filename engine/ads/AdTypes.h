#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class ManualAdClock;

enum class AdFormat { Rewarded, Interstitial };

struct AdError {
    static constexpr int INVALID_REQUEST = 1; // no unit identifier
    static constexpr int NO_FILL = 3;         // the network had no ad for the unit this time
    static constexpr int NOT_READY = 4;       // shown before it loaded, or after it was used
    static constexpr int ALREADY_SHOWING = 5; // another ad is on screen
    int code = 0;
    std::string message = {};
};

struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

// How the simulated network behaves. Delays and countdowns are real time unless `clock` is set.
struct AdsSettings {
    // Chance that a load is filled, 0 to 1.
    float fillRate = 0.9f;
    float minLoadSeconds = 0.3f;
    float maxLoadSeconds = 1.5f;
    float initializeSeconds = 0.2f;
    // How long an ad runs before its reward is earned (rewarded) or it may be skipped.
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    // With no presenter set (headless runs, tests), an ad closes by itself this long after its
    // countdown, as if the player had pressed close; negative: never.
    float autoCloseSeconds = 0.5f;
    std::uint32_t seed = 1;
    // Time moved by hand (tests); none: real time.
    std::shared_ptr<ManualAdClock> clock = nullptr;
};

// The notifications of one ad object. They come from the SDK's own thread, in the order: loaded
// or failed to load; then, once shown, opening, user earned reward (rewarded, when the countdown
// completed), closed; or failed to show. A handler may call the ad's operations.
struct AdCallbacks {
    std::function<void()> onLoaded = nullptr;
    std::function<void(const AdError&)> onFailedToLoad = nullptr;
    std::function<void()> onOpening = nullptr;
    std::function<void(const AdReward&)> onUserEarnedReward = nullptr;
    std::function<void()> onClosed = nullptr;
    std::function<void(const AdError&)> onFailedToShow = nullptr;
    std::function<void()> onLeavingApplication = nullptr;
};

} // namespace engine
