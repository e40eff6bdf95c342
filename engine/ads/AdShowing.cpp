/*
 * Measures one shown ad's countdown on the timer's clock and turns the player's presses into tasks
 * on the timer thread, which reach the ad through a weak pointer because the card may outlive it.
 */
#include "engine/ads/AdShowing.h"

#include "engine/ads/AdsCore.h"
#include "engine/ads/SimulatedAd.h"

#include <algorithm>

namespace engine {

// The end time is computed from the members core and countdown, so both must stay declared before
// it; the core parameter has been moved from by then.
AdShowing::AdShowing(std::shared_ptr<AdsCore> core, std::weak_ptr<SimulatedAd> ad, AdFormat format,
                     std::string unitId, float countdownSeconds)
    : core(std::move(core)), ad(std::move(ad)), adFormat(format), id(std::move(unitId)),
      countdown(std::max(0.0f, countdownSeconds)),
      end(this->core->timer.Now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<float>(countdown))) {}

float AdShowing::secondsLeft() const {
    const auto left = std::chrono::duration<float>(end - core->timer.Now()).count();
    return std::max(0.0f, left);
}

void AdShowing::Close() {
    // Decided on the SDK's thread, after any notification already due, so "earned reward"
    // always comes before "closed".
    core->timer.ScheduleAfter(0.0f, [self = shared_from_this()] {
        if (auto owner = self->ad.lock()) {
            owner->Finish(self);
        } else {
            // No ad is left to finish the card, but isClosed() must still turn true for the UI to
            // remove it.
            self->closed = true;
        }
    });
}

void AdShowing::Click() {
    core->timer.ScheduleAfter(0.0f, [self = shared_from_this()] {
        auto owner = self->ad.lock();
        if (!owner || self->closed) {
            return;
        }
        if (auto notify = owner->Callbacks().onLeavingApplication) {
            notify();
        }
    });
}

} // namespace engine
