/*
 * Runs one ad through loading, showing and closing, with timers and random draws in place of a
 * network. The mutex guards the state, the load number and the callbacks; handlers are copied out
 * under it and called after it is released, so they may call back into the ad. Delayed jobs hold
 * the ad weakly and do nothing once it is gone. Show needs a finished Load, and after closing the
 * ad must be loaded again before another Show.
 */
#include "engine/ads/SimulatedAd.h"

#include "engine/ads/AdShowing.h"
#include "engine/ads/AdsCore.h"
#include "engine/core/Log.h"

namespace engine {

SimulatedAd::SimulatedAd(std::shared_ptr<AdsCore> core, AdFormat format, std::string unitId)
    : core(std::move(core)), adFormat(format), id(std::move(unitId)) {}

void SimulatedAd::SetCallbacks(AdCallbacks cb) {
    std::lock_guard lock(mutex);
    callbacks = std::move(cb);
}

void SimulatedAd::ClearCallbacks() {
    SetCallbacks({});
}

// Returns a copy because the mutex is not recursive: a handler called under it could not use
// IsLoaded or Load.
AdCallbacks SimulatedAd::Callbacks() const {
    std::lock_guard lock(mutex);
    return callbacks;
}

void SimulatedAd::Load() {
    std::uint64_t loadNumber = 0;
    {
        std::lock_guard lock(mutex);
        if (state == State::Destroyed || state == State::Showing) {
            LogWarning("Ads: unit " + id + " cannot load while it is " +
                       (state == State::Showing ? "on screen" : "destroyed"));
            return;
        }
        state = State::Loading;
        // The timer job acts only if its number is still the latest. If a second Load comes before
        // the first job runs, that job holds 1, finds 2 and returns without notifying.
        loadNumber = ++generation;
    }
    const bool valid = !id.empty();
    const AdsSettings& s = core->settings;
    const float delay = valid ? core->Uniform(s.minLoadSeconds, s.maxLoadSeconds) : 0.0f;
    // With a fill rate of 0.25, a draw of 0.1 fills and 0.6 does not. An empty identifier never
    // fills, and its failure is still reported through the timer, with zero delay.
    const bool filled = valid && core->Uniform(0.0f, 1.0f) < s.fillRate;
    core->timer.ScheduleAfter(delay, [weak = weak_from_this(), loadNumber, filled, valid] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        {
            std::lock_guard lock(self->mutex);
            if (self->generation != loadNumber || self->state != State::Loading) {
                return; // loaded again, or destroyed, meanwhile
            }
            // A failed load goes back to Idle, so Load can be tried again.
            self->state = filled ? State::Loaded : State::Idle;
        }
        const AdCallbacks cb = self->Callbacks();
        if (filled) {
            if (cb.onLoaded) {
                cb.onLoaded();
            }
        } else if (cb.onFailedToLoad) {
            cb.onFailedToLoad(valid ? AdError{AdError::NO_FILL, "No ad to show for this unit right now"}
                                    : AdError{AdError::INVALID_REQUEST, "The ad unit has no identifier"});
        }
    });
}

bool SimulatedAd::IsLoaded() const {
    std::lock_guard lock(mutex);
    return state == State::Loaded;
}

// Show calls this with the mutex held, so the handler is left to a timer job; Callbacks would lock
// the same mutex again.
void SimulatedAd::FailShow(AdError error) {
    core->timer.ScheduleAfter(0.0f, [weak = weak_from_this(), error] {
        if (auto self = weak.lock()) {
            if (auto notify = self->Callbacks().onFailedToShow) {
                notify(error);
            }
        }
    });
}

void SimulatedAd::Show() {
    std::shared_ptr<AdShowing> showing;
    std::function<void(std::shared_ptr<AdShowing>)> presenter;
    {
        std::lock_guard lock(mutex);
        if (state == State::Destroyed) {
            return;
        }
        if (state != State::Loaded) {
            FailShow({AdError::NOT_READY, "The ad is not loaded"});
            return;
        }
        // The ad's mutex is taken before the core's, and code needing both must keep that order.
        // Holding the core's lock from the check to the assignment of onScreen stops two ads from
        // both finding the screen free.
        std::lock_guard coreLock(core->mutex);
        if (auto other = core->onScreen.lock(); other && !other->isClosed()) {
            FailShow({AdError::ALREADY_SHOWING, "Another ad is on screen"});
            return;
        }
        state = State::Showing;
        const float seconds = adFormat == AdFormat::Rewarded ? core->settings.rewardedSeconds
                                                             : core->settings.interstitialSeconds;
        showing = std::make_shared<AdShowing>(core, weak_from_this(), adFormat, id, seconds);
        core->onScreen = showing;
        presenter = core->presenter;
    }
    core->timer.ScheduleAfter(0.0f, [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            if (auto notify = self->Callbacks().onOpening) {
                notify();
            }
        }
    });
    // The job owns the showing, which therefore lives at least until the countdown ends, while the
    // ad itself is held weakly.
    core->timer.Schedule(showing->end, [weak = weak_from_this(), showing] {
        if (auto self = weak.lock()) {
            self->CountdownOver(showing);
        }
    });
    // Called with both locks released, so the presenter may use this ad.
    if (presenter) {
        presenter(showing);
    } else if (core->settings.autoCloseSeconds >= 0.0f) {
        // A countdown with 5 seconds left and a setting of 2 closes after 7 seconds. A negative
        // setting schedules no close.
        core->timer.ScheduleAfter(showing->countdownSeconds() + core->settings.autoCloseSeconds,
                                  [showing] { showing->Close(); });
    }
}

void SimulatedAd::CountdownOver(const std::shared_ptr<AdShowing>& showing) {
    // Both the timer and Finish come here; exchange lets only the first one grant the reward. It
    // stands last so that the flag is set only for an open, rewarded showing.
    if (showing->isClosed() || adFormat != AdFormat::Rewarded || showing->rewarded.exchange(true)) {
        return;
    }
    if (auto notify = Callbacks().onUserEarnedReward) {
        notify(AdReward{});
    }
}

void SimulatedAd::Finish(const std::shared_ptr<AdShowing>& showing) {
    if (showing->closed.load()) {
        return;
    }
    if (showing->countdownDone()) {
        CountdownOver(showing); // closed right as the countdown ended: the reward comes first
    }
    // Set after the reward step, because CountdownOver gives nothing for a closed showing.
    showing->closed = true;
    {
        std::lock_guard lock(mutex);
        // An ad destroyed while on screen stays Destroyed and does not become Used.
        if (state == State::Showing) {
            state = State::Used;
        }
    }
    if (auto notify = Callbacks().onClosed) {
        notify();
    }
}

void SimulatedAd::Destroy() {
    std::lock_guard lock(mutex);
    // A pending load job finds this state and stops without a notification.
    state = State::Destroyed;
    callbacks = {};
}

} // namespace engine
