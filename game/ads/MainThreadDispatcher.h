#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Hands the ads SDK's notifications to the main thread. Run on the main thread runs the job at
// once; from another thread it queues the job and waits until the main thread has run it at its
// next frame (RunQueuedJobs), and an exception of the job is raised again on the waiting thread.
// Close (the service going away) drops what is queued and releases the waiting threads, so the
// SDK's thread can never be left waiting for a main thread that no longer pumps.
class MainThreadDispatcher {
public:
    // The constructing thread is the main thread.
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // False when the job was dropped (closed).
    bool Run(std::function<void()> job);
    // Main thread: runs the jobs queued before this call, in order; answers how many ran.
    std::size_t RunQueuedJobs();
    void Close();

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }
    std::size_t queuedCount() const;

private:
    struct Pending {
        std::function<void()> job;
        bool finished = false;
        bool dropped = false;
        std::exception_ptr error;
    };

    std::thread::id mainThread;
    mutable std::mutex mutex;
    std::condition_variable done;
    std::deque<std::shared_ptr<Pending>> queue;
    bool closed = false;
};
