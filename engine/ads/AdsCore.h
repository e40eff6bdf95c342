#pragma once
// Shared by the SDK and its ad objects; not for use outside engine/ads.

#include "engine/ads/AdTimerThread.h"
#include "engine/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <random>

namespace engine {

class AdShowing;

struct AdsCore {
    explicit AdsCore(const AdsSettings& s) : settings(s), rng(s.seed), timer(s.clock) {}

    float Uniform(float lo, float hi) {
        std::lock_guard lock(mutex);
        return lo >= hi ? lo : std::uniform_real_distribution<float>(lo, hi)(rng);
    }

    const AdsSettings settings;
    std::mutex mutex; // rng, presenter, onScreen
    std::mt19937 rng;
    std::function<void(std::shared_ptr<AdShowing>)> presenter;
    std::weak_ptr<AdShowing> onScreen;
    AdTimerThread timer;
};

} // namespace engine
