#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace engine {

class ManualAdClock;

// The ads SDK's own thread: runs tasks at their due time, one at a time, in due order (tasks due
// at the same moment in the order they were scheduled), so notifications of one ad never
// overtake each other. Stopping drops what has not run. Due times are real time, or the given
// manual clock's.
class AdTimerThread {
public:
    using Clock = std::chrono::steady_clock;

    explicit AdTimerThread(std::shared_ptr<ManualAdClock> manualClock = nullptr);
    ~AdTimerThread();
    AdTimerThread(const AdTimerThread&) = delete;
    AdTimerThread& operator=(const AdTimerThread&) = delete;

    void Schedule(Clock::time_point due, std::function<void()> task);
    void ScheduleAfter(float seconds, std::function<void()> task);
    void Stop();
    bool IsOwnThread() const { return std::this_thread::get_id() == worker.get_id(); }
    Clock::time_point Now() const;
    // Returns once no task is due and none is running, or the thread has stopped.
    void WaitUntilCaughtUp();

private:
    struct Task {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> run;
        bool operator>(const Task& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    void Run();
    bool CaughtUp() const;

    std::shared_ptr<ManualAdClock> manualClock;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    bool running = false;
    std::priority_queue<Task, std::vector<Task>, std::greater<>> tasks;
    std::uint64_t nextOrder = 0;
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
