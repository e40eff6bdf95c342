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

std::size_t Dispatcher::RunJobs() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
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
}

} // namespace engine
