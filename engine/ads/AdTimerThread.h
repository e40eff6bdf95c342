#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace engine {

// The ads SDK's own thread: runs tasks at their due time, one at a time, in due order (tasks due
// at the same moment in the order they were scheduled), so notifications of one ad never
// overtake each other. Stopping drops what has not run.
class AdTimerThread {
public:
    using Clock = std::chrono::steady_clock;

    AdTimerThread();
    ~AdTimerThread();
    AdTimerThread(const AdTimerThread&) = delete;
    AdTimerThread& operator=(const AdTimerThread&) = delete;

    void Schedule(Clock::time_point due, std::function<void()> task);
    void ScheduleAfter(float seconds, std::function<void()> task);
    void Stop();
    bool IsOwnThread() const { return std::this_thread::get_id() == worker.get_id(); }

private:
    struct Task {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> run;
        bool operator>(const Task& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::priority_queue<Task, std::vector<Task>, std::greater<>> tasks;
    std::uint64_t nextOrder = 0;
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
