/*
 * Runs jobs on one thread for other threads that wait for the result. Run queues an entry and
 * sleeps, RunQueuedJobs marks it finished and Close marks it dropped; all waiters share one
 * condition variable, so each checks the flags of its own entry.
 */
#include "game/ads/MainThreadDispatcher.h"

MainThreadDispatcher::MainThreadDispatcher() : mainThread(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    Close();
}

bool MainThreadDispatcher::Run(std::function<void()> job) {
    if (!job) {
        return true;
    }
    // Waiting here on the main thread would block the very thread that empties the queue.
    if (IsMainThread()) {
        job();
        return true;
    }
    auto pending = std::make_shared<Pending>();
    pending->job = std::move(job);
    std::unique_lock lock(mutex);
    if (closed) {
        return false;
    }
    queue.push_back(pending);
    done.wait(lock, [&] { return pending->finished || pending->dropped; });
    if (pending->error) {
        std::rethrow_exception(pending->error);
    }
    return pending->finished;
}

std::size_t MainThreadDispatcher::RunQueuedJobs() {
    std::deque<std::shared_ptr<Pending>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole queue lets jobs run without the lock; what is queued meanwhile waits
        // for the next call, and Close no longer drops this batch.
        batch.swap(queue);
    }
    for (const auto& pending : batch) {
        std::exception_ptr error;
        try {
            pending->job();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            pending->error = error;
            pending->finished = true;
        }
        done.notify_all();
    }
    return batch.size();
}

void MainThreadDispatcher::Close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
        for (const auto& pending : queue) {
            pending->dropped = true;
        }
        queue.clear();
    }
    done.notify_all();
}

std::size_t MainThreadDispatcher::queuedCount() const {
    std::lock_guard lock(mutex);
    return queue.size();
}
