/*
 * Keeps a time moved by hand and the timers that follow it, under separate locks so that timer
 * threads can read the time while Advance waits for them.
 */
#include "engine/ads/ManualAdClock.h"

#include "engine/ads/AdTimerThread.h"

#include <algorithm>
#include <cmath>

namespace engine {

ManualAdClock::Clock::time_point ManualAdClock::Now() const {
    std::lock_guard lock(timeMutex);
    return now;
}

void ManualAdClock::Advance(float seconds) {
    std::lock_guard timersLock(timersMutex);
    // A zero, negative or non-finite step leaves the time as it is but still waits for tasks
    // already due.
    if (std::isfinite(seconds) && seconds > 0.0f) {
        std::lock_guard lock(timeMutex);
        now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    }
    for (AdTimerThread* timer : timers) {
        timer->WaitUntilCaughtUp();
    }
}

void ManualAdClock::Attach(AdTimerThread* timer) {
    std::lock_guard lock(timersMutex);
    timers.push_back(timer);
}

void ManualAdClock::Detach(AdTimerThread* timer) {
    std::lock_guard lock(timersMutex);
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

} // namespace engine
