/*
 * One worker thread saves files in the background: callers put content into a map under a mutex,
 * and the worker takes out one entry at a time and writes it with the lock released.
 */
#include "engine/io/BackgroundFileWriter.h"

#include "engine/io/FileSystem.h"

namespace engine {

BackgroundFileWriter::BackgroundFileWriter() : worker([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void BackgroundFileWriter::Write(const std::filesystem::path& file, std::string content, mode_t mode) {
    {
        std::lock_guard lock(mutex);
        pending[file] = Pending{std::move(content), mode};
    }
    wake.notify_all();
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return pending.empty() && !writing; });
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !pending.empty(); });
        if (pending.empty()) {
            return; // stopping, and nothing is left to write
        }
        // The entry leaves the map before the slow write, so a Write for the same file meanwhile
        // queues a fresh entry, and the writing flag tells Flush that work is still under way.
        auto node = pending.extract(pending.begin());
        writing = true;
        lock.unlock();
        WriteFileAtomically(node.key(), node.mapped().content, node.mapped().mode);
        lock.lock();
        writing = false;
        idle.notify_all();
    }
}

} // namespace engine
