/*
 * Lends connections out and takes them back, opening new ones only on demand. The count in open
 * covers idle, lent and still connecting ones, so each path that loses a connection must lower it
 * and wake a waiter.
 */
#include "server/store/ConnectionPool.h"

#include "server/store/StoreError.h"

namespace server {

ConnectionPool::Lease::~Lease() {
    // A moved-from lease still has its pool pointer but no connection, so it returns nothing.
    if (pool && connection)
        pool->Release(std::move(connection));
}

void ConnectionPool::Lease::Discard() {
    if (!connection)
        return;
    connection.reset();
    pool->Forget();
}

ConnectionPool::ConnectionPool(Connect connect, std::size_t maxConnections,
                               std::chrono::milliseconds waitLimit)
    : connect(std::move(connect)), maxConnections(maxConnections < 1 ? 1 : maxConnections),
      waitLimit(waitLimit) {}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex);
    if (!available.wait_for(lock, waitLimit, [&] { return !idle.empty() || open < maxConnections; })) {
        throw StoreError("no database connection became free in time");
    }
    if (!idle.empty()) {
        auto connection = std::move(idle.back());
        idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The slot is claimed before unlocking, so other threads cannot exceed the limit while this
    // one connects without holding the lock; a failed connect gives it back.
    ++open;
    lock.unlock();
    try {
        return Lease(*this, connect());
    } catch (...) {
        lock.lock();
        --open;
        available.notify_one();
        throw;
    }
}

void ConnectionPool::Release(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard lock(mutex);
    if (connection->Healthy()) {
        idle.push_back(std::move(connection));
    } else {
        --open;
    }
    available.notify_one();
}

void ConnectionPool::Forget() {
    std::lock_guard lock(mutex);
    --open;
    available.notify_one();
}

} // namespace server
