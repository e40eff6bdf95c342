#pragma once

#include "engine/ads/AdTypes.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace engine {

struct AdsCore;
class SimulatedAd;

// An ad on screen, as the UI layer's presenter draws it: a full-screen card with a countdown and
// a close button. Poll it each frame; remove the card once isClosed(). Any thread.
class AdShowing : public std::enable_shared_from_this<AdShowing> {
public:
    AdShowing(std::shared_ptr<AdsCore> core, std::weak_ptr<SimulatedAd> ad, AdFormat format,
              std::string unitId, float countdownSeconds);

    AdFormat format() const { return adFormat; }
    const std::string& unitId() const { return id; }
    float countdownSeconds() const { return countdown; }
    float secondsLeft() const;
    bool countdownDone() const { return secondsLeft() <= 0.0f; }
    bool rewardEarned() const { return rewarded.load(); }
    bool isClosed() const { return closed.load(); }

    // The player pressed close. A rewarded ad closed before its countdown ends earns nothing.
    void Close();
    // The player pressed the ad itself (it would open the advertiser's page).
    void Click();

private:
    friend class SimulatedAd;

    std::shared_ptr<AdsCore> core;
    std::weak_ptr<SimulatedAd> ad;
    AdFormat adFormat;
    std::string id;
    float countdown;
    std::chrono::steady_clock::time_point end;
    std::atomic<bool> rewarded{false};
    std::atomic<bool> closed{false};
};

} // namespace engine
