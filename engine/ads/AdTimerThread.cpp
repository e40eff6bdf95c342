#include "engine/ads/AdTimerThread.h"

#include "engine/ads/ManualAdClock.h"
#include "engine/core/Log.h"

#include <cmath>
#include <exception>

namespace engine {

AdTimerThread::AdTimerThread(std::shared_ptr<ManualAdClock> clock) : manualClock(std::move(clock)) {
    if (manualClock) {
        manualClock->Attach(this);
    }
    worker = std::thread([this] { Run(); });
}

AdTimerThread::~AdTimerThread() {
    Stop();
}

void AdTimerThread::Schedule(Clock::time_point due, std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        if (stopping) {
            return;
        }
        tasks.push(Task{due, nextOrder++, std::move(task)});
    }
    wake.notify_all();
}

void AdTimerThread::ScheduleAfter(float seconds, std::function<void()> task) {
    const float s = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    Schedule(Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(s)),
             std::move(task));
}

AdTimerThread::Clock::time_point AdTimerThread::Now() const {
    return manualClock ? manualClock->Now() : Clock::now();
}

void AdTimerThread::Stop() {
    {
        std::lock_guard lock(mutex);
        if (stopping && !worker.joinable()) {
            return;
        }
        stopping = true;
    }
    wake.notify_all();
    idle.notify_all();
    if (worker.joinable() && !IsOwnThread()) {
        worker.join();
    }
    if (manualClock) {
        manualClock->Detach(this);
    }
    // Tasks hold what they would notify; they go now, outside the lock, as they may own the
    // last reference to things whose destructors schedule.
    decltype(tasks) dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(tasks);
    }
}

bool AdTimerThread::CaughtUp() const {
    return stopping || (!running && (tasks.empty() || Now() < tasks.top().due));
}

void AdTimerThread::WaitUntilCaughtUp() {
    std::unique_lock lock(mutex);
    // The clock may just have moved while the thread sleeps on the old time.
    wake.notify_all();
    idle.wait(lock, [this] { return CaughtUp(); });
}

void AdTimerThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (tasks.empty() || Now() < tasks.top().due) {
            idle.notify_all();
            if (tasks.empty() || manualClock) {
                wake.wait(lock); // a manual clock wakes the thread when it moves
            } else {
                // A copy: the wait reads the time while unlocked, when a Schedule may move the queue.
                const auto due = tasks.top().due;
                wake.wait_until(lock, due);
            }
            continue;
        }
        std::function<void()> run = std::move(const_cast<Task&>(tasks.top()).run);
        tasks.pop();
        running = true;
        lock.unlock();
        try {
            run();
        } catch (const std::exception& e) {
            LogWarning(std::string("Ads: a notification handler failed: ") + e.what());
        } catch (...) {
            LogWarning("Ads: a notification handler failed");
        }
        lock.lock();
        running = false;
    }
    idle.notify_all();
}

} // namespace engine
