/*
 * Passes work from other threads to the main thread through one queue. The mutex guards the queue,
 * the closed flag and the progress of waited-for jobs; wake announces new work and ran announces
 * completion. Jobs run with the mutex released, so they can post more.
 */
#include "engine/core/Dispatcher.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

Dispatcher::Dispatcher() : mainThread(std::this_thread::get_id()) {}

bool Dispatcher::Post(std::function<void()> job) {
    if (!job) {
        return false;
    }
    {
        std::lock_guard lock(mutex);
        if (closed) {
            return false;
        }
        jobs.push_back(std::move(job));
    }
    wake.notify_all();
    return true;
}

bool Dispatcher::PostAndWait(std::function<void()> job) {
    if (!job) {
        return true;
    }
    // Queuing here would block forever, since the main thread would be waiting for itself to run
    // the job.
    if (IsMainThread()) {
        job();
        return true;
    }
    struct Waited {
        bool started = false;
        bool finished = false;
        std::exception_ptr error;
    };
    auto waited = std::make_shared<Waited>();
    auto run = [this, waited, job = std::move(job)] {
        {
            std::lock_guard lock(mutex);
            waited->started = true;
        }
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            // Kept for the waiting thread to rethrow; otherwise RunJobs would log it and the
            // caller would not learn of it.
            error = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            waited->error = error;
            waited->finished = true;
        }
        ran.notify_all();
    };
    std::unique_lock lock(mutex);
    if (closed) {
        return false;
    }
    jobs.push_back(std::move(run));
    // The mutex is still held here, and the wait below releases it so that the main thread can
    // take the job.
    wake.notify_all();
    // A job the main thread has started is waited for even when the dispatcher closes meanwhile.
    ran.wait(lock, [&] { return waited->finished || (closed && !waited->started); });
    if (!waited->finished) {
        return false;
    }
    if (waited->error) {
        std::rethrow_exception(waited->error);
    }
    return true;
}

std::size_t Dispatcher::RunJobs() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Emptying the queue in one step limits the batch. If three jobs are queued and one posts
        // a fourth, this call returns 3 and the fourth stays for the next.
        batch.swap(jobs);
    }
    for (auto& job : batch) {
        // One failing job must not take the frame loop (and every later job) down with it.
        try {
            job();
        } catch (const std::exception& e) {
            LogWarning(std::string("Main-thread job failed: ") + e.what());
        } catch (...) {
            LogWarning("Main-thread job failed with an unknown exception");
        }
    }
    return batch.size();
}

bool Dispatcher::WaitForJob(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    // Close ends the wait early, and the answer is then false because no job is pending.
    return wake.wait_for(lock, timeout, [&] { return !jobs.empty() || closed; }) && !jobs.empty();
}

std::size_t Dispatcher::pendingCount() const {
    std::lock_guard lock(mutex);
    return jobs.size();
}

void Dispatcher::Close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
        jobs.clear();
    }
    wake.notify_all();
    // Releases PostAndWait callers whose job has not started.
    ran.notify_all();
}

} // namespace engine
