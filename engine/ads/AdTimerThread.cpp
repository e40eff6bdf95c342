#include "engine/ads/AdTimerThread.h"

#include "engine/core/Log.h"

#include <cmath>
#include <exception>

namespace engine {

AdTimerThread::AdTimerThread() : worker([this] { Run(); }) {}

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
    Schedule(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(s)),
             std::move(task));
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
    if (worker.joinable() && !IsOwnThread()) {
        worker.join();
    }
    // Tasks hold what they would notify; they go now, outside the lock, as they may own the
    // last reference to things whose destructors schedule.
    decltype(tasks) dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(tasks);
    }
}

void AdTimerThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (tasks.empty()) {
            wake.wait(lock);
            continue;
        }
        const auto due = tasks.top().due;
        if (Clock::now() < due) {
            wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(const_cast<Task&>(tasks.top()).run);
        tasks.pop();
        lock.unlock();
        try {
            run();
        } catch (const std::exception& e) {
            LogWarning(std::string("Ads: a notification handler failed: ") + e.what());
        } catch (...) {
            LogWarning("Ads: a notification handler failed");
        }
        lock.lock();
    }
}

} // namespace engine
