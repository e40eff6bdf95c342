/*
 * Holds timed jobs in a map sorted by due time. After adds to it from the caller's thread, a
 * worker sleeps until the first entry is due and hands that job to the dispatcher, and the
 * destructor stops and joins the worker. The mutex guards the map, the arrival counter and the
 * stop flag.
 */
#include "engine/net/DispatchTimer.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

struct DispatchTimer::Shared {
    using Clock = std::chrono::steady_clock;

    std::shared_ptr<Dispatcher> dispatcher;
    // Read by the posted jobs on the main thread; cleared by the destructor (main thread too).
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);

    std::mutex mutex;
    std::condition_variable wake;
    // Keyed by due time, then by arrival, so equal times keep their order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs;
    std::uint64_t arrivals = 0;
    bool stopping = false;
    std::thread worker;

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (jobs.empty()) {
                wake.wait(lock);
                continue;
            }
            // Copied, because wait_until lets go of the mutex and the map may change meanwhile.
            // The loop then looks afresh: while it waits for a job due in 500 ms, one added for
            // 100 ms wakes it and becomes the first entry.
            const auto due = jobs.begin()->first.first;
            if (Clock::now() < due) {
                wake.wait_until(lock, due);
                continue;
            }
            auto job = std::move(jobs.begin()->second);
            jobs.erase(jobs.begin());
            // The posted job shares ownership of the flag, since it may come up after Shared is
            // gone.
            dispatcher->Post([alive = alive, job = std::move(job)] {
                if (alive->load()) {
                    job();
                }
            });
        }
    }
};

DispatchTimer::DispatchTimer(std::shared_ptr<Dispatcher> dispatcher) : shared(std::make_shared<Shared>()) {
    if (!dispatcher && World::Current()) {
        dispatcher = World::Current()->sharedDispatcher();
    }
    if (!dispatcher) {
        LogWarning("DispatchTimer: no dispatcher and no World; timed jobs are dropped");
        return;
    }
    shared->dispatcher = std::move(dispatcher);
    // A raw pointer is enough: the destructor joins this thread before it releases the shared
    // state.
    shared->worker = std::thread([s = shared.get()] { s->Run(); });
}

DispatchTimer::~DispatchTimer() {
    shared->alive->store(false);
    {
        std::lock_guard lock(shared->mutex);
        shared->stopping = true;
        shared->jobs.clear();
    }
    shared->wake.notify_all();
    if (shared->worker.joinable()) {
        shared->worker.join();
    }
}

void DispatchTimer::After(std::chrono::milliseconds pause, std::function<void()> job) {
    if (!shared->dispatcher || !job) {
        return;
    }
    {
        std::lock_guard lock(shared->mutex);
        if (shared->stopping) {
            return;
        }
        // A zero or negative pause is due at once, but the job still goes through the worker
        // instead of running inside this call.
        shared->jobs.emplace(std::make_pair(Shared::Clock::now() + pause, shared->arrivals++), std::move(job));
    }
    shared->wake.notify_all();
}

} // namespace engine
