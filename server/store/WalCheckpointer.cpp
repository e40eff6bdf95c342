#include "server/store/WalCheckpointer.h"

#include <spdlog/spdlog.h>

namespace server {

WalCheckpointer::WalCheckpointer(int pages) : limit(pages < 1 ? 1 : pages) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable())
        worker.join();
}

void WalCheckpointer::Start(Connect connect) {
    worker = std::thread([this, connect = std::move(connect)] { Loop(connect); });
}

bool WalCheckpointer::Committed(int pages) {
    if (pages < limit)
        return false;
    // Only one checkpoint runs at a time (a second one gives up at once), so past twice the
    // limit this thread is not woken again and the committer's own checkpoint gets its turn.
    if (pages >= 2 * limit)
        return true;
    {
        std::lock_guard lock(mutex);
        due = true;
    }
    wake.notify_one();
    return false;
}

void WalCheckpointer::Loop(Connect connect) {
    std::unique_ptr<SqlConnection> connection;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return due || stopping; });
        if (stopping)
            return;
        due = false;
        lock.unlock();
        try {
            if (!connection || !connection->Healthy())
                connection = connect();
            // PASSIVE copies what no reader still needs and never waits; whatever is left is
            // copied by a later round. The writer starts the log over once all of it is copied.
            connection->Execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception& error) {
            // The next commit asks again; a checkpoint that keeps failing only lets the log grow.
            spdlog::warn("SQLite checkpoint failed: {}", error.what());
            connection.reset();
        }
        lock.lock();
    }
}

} // namespace server
