#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

class Dispatcher;

// Runs jobs on the main thread once a pause of wall-clock time has passed: the waits between the
// tries of a network call, which must go on while the game is paused (game time stands still
// then). One thread sleeps until the earliest job is due and posts it to the dispatcher:
//
//   engine::DispatchTimer timer(world.sharedDispatcher());
//   timer.After(std::chrono::milliseconds(500), [] { ... });   // later, in the frame loop's RunJobs
//
// Destroying the timer (on the main thread) drops the jobs not yet run, including those already
// posted, so a job may capture the timer's owner. A dispatcher of nullptr means the current
// World's; without either, jobs are dropped.
class DispatchTimer {
public:
    explicit DispatchTimer(std::shared_ptr<Dispatcher> dispatcher = nullptr);
    ~DispatchTimer();
    DispatchTimer(const DispatchTimer&) = delete;
    DispatchTimer& operator=(const DispatchTimer&) = delete;

    // Thread-safe. Jobs due at the same moment run in the order they were given.
    void After(std::chrono::milliseconds pause, std::function<void()> job);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace engine
