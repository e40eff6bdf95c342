#pragma once

#include <chrono>
#include <mutex>
#include <vector>

namespace engine {

class AdTimerThread;

// Time for the ads SDK that moves only when told to, so that loads, countdowns and closes happen
// at a step the caller chose rather than when the machine gets round to them. Give it to the SDK
// through AdsSettings::clock; several SDKs may share one.
//
//   auto clock = std::make_shared<engine::ManualAdClock>();
//   engine::AdsSdk sdk({.maxLoadSeconds = 0.005f, .clock = clock});
//   ad->Load();              // not loaded: no time has passed
//   clock->Advance(0.005f);  // returns once the load's notification has been delivered
class ManualAdClock {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point Now() const;
    // Moves time on, then waits until the thread of every SDK on this clock has delivered all that
    // became due (including what those notifications scheduled for the same moment). A stopped SDK
    // is no longer waited for. Not from an SDK's own thread.
    void Advance(float seconds);

private:
    friend class AdTimerThread;
    void Attach(AdTimerThread* timer);
    void Detach(AdTimerThread* timer);

    mutable std::mutex timeMutex;
    Clock::time_point now{};
    // Held through a whole Advance, so a timer cannot go while it is being waited for.
    std::mutex timersMutex;
    std::vector<AdTimerThread*> timers;
};

} // namespace engine
