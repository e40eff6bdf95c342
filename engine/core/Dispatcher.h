#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <condition_variable>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

// Jobs posted from any thread, run by the frame loop on the main thread. Held through a
// shared_ptr by workers (HTTP, ads) so a post after the world has gone is simply dropped.
class Dispatcher {
public:
    Dispatcher();

    // Thread-safe. Answers false (and drops the job) once the dispatcher is closed.
    bool Post(std::function<void()> job);

    // Runs the job on the main thread and returns once it has run: at once on the main thread;
    // from another thread it is posted and the caller waits for the main thread's next RunJobs,
    // and an exception of the job is raised again here. Answers false when the job was dropped
    // (closed before it started): Close releases every waiting thread, so a worker never waits
    // for a main thread that no longer runs jobs.
    bool PostAndWait(std::function<void()> job);

    // Main thread: runs the jobs posted before this call, in posting order; jobs they post run
    // on the next call. Answers how many ran.
    std::size_t RunJobs();

    // Blocks until a job is pending or the timeout passes; for tests and idle front ends.
    bool WaitForJob(std::chrono::milliseconds timeout);

    std::size_t pendingCount() const;
    void Close();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

private:
    std::thread::id mainThread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ran; // a waited-for job finished, or the dispatcher closed
    std::vector<std::function<void()>> jobs;
    bool closed = false;
};

} // namespace engine
