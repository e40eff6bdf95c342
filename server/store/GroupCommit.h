#pragma once
// SQLite's one writer, shared by every write of the process, committing many writes with one
// COMMIT (one fsync under synchronous=FULL) instead of one each.
//
// Run(work) queues the write; the first waiting caller whose write is not done becomes the
// leader and runs every queued write back to back on the writer connection, each inside its own
// SAVEPOINT (a write that fails or declines rolls back alone), then commits them together and
// wakes their callers. Run returns only after the COMMIT that holds its write, and throws
// StoreError when that COMMIT failed: each write is all-or-nothing and answered once durable.
//
// BeginExclusive/EndExclusive give one caller the writer for a transaction of its own, between
// batches (operators' tools, tests and migrations).

#include "server/store/ConnectionPool.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace server {

class GroupCommit {
public:
    // work answers true to keep what it wrote, false to roll it back.
    using Work = std::function<bool(SqlConnection&)>;

    GroupCommit(ConnectionPool::Connect connect, std::string beginBatch, std::size_t maxBatch = 128);
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Rethrows what work threw (its writes rolled back).
    void Run(const Work& work);

    SqlConnection& BeginExclusive();
    // Commits (or rolls back) the exclusive transaction and hands the writer on.
    void EndExclusive(bool commit);

private:
    struct Item {
        const Work* work;
        bool done = false;
        std::exception_ptr error;
        std::string failure; // the batch's COMMIT failed
    };
    void TakeTurn(std::unique_lock<std::mutex>& lock);
    void ReleaseTurn();
    SqlConnection& OpenTransaction();
    void RunBatch(std::deque<Item*>& batch);

    ConnectionPool::Connect connect;
    std::string beginBatch;
    std::size_t maxBatch;
    std::unique_ptr<SqlConnection> writer;

    std::mutex mutex;
    std::condition_variable changed;
    bool turnTaken = false;
    std::deque<Item*> queue;
};

} // namespace server
