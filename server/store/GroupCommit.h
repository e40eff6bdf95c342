#pragma once
// SQLite's one writer, shared by every write of the process, committing many writes with one
// COMMIT (one fsync under synchronous=FULL) instead of one each.
//
// Run(work) queues the write and waits. A thread of the writer's own takes every queued write
// (up to maxBatch) and runs them back to back on the writer connection, each inside its own
// SAVEPOINT (a write that fails or declines rolls back alone), then commits them together and
// wakes exactly their callers; while it commits, the next writes queue, and it starts on them at
// once, without waiting for a woken caller to take over. Run returns only after the COMMIT that
// holds its write, and throws StoreError when that COMMIT failed: each write is all-or-nothing
// and answered once durable. The writer wakes only the batch's first caller, and each woken caller
// wakes two more, so the wake-ups of a batch run on the callers' threads, beside the next batch.
//
// BeginExclusive/EndExclusive give one caller the writer for a transaction of its own, between
// batches (operators' tools, tests and migrations).

#include "server/store/ConnectionPool.h"
#include "server/store/WriterStatistics.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>

namespace server {

class GroupCommit {
public:
    // work answers true to keep what it wrote, false to roll it back.
    using Work = std::function<bool(SqlConnection&)>;

    GroupCommit(ConnectionPool::Connect connect, std::string beginBatch, std::size_t maxBatch = 128);
    // Runs what is queued, then stops the writer's thread.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Rethrows what work threw (its writes rolled back).
    void Run(const Work& work);

    WriterStatistics Statistics() const;

    SqlConnection& BeginExclusive();
    // Commits (or rolls back) the exclusive transaction and hands the writer on.
    void EndExclusive(bool commit);

private:
    struct Item {
        const Work* work = nullptr;
        std::binary_semaphore finished{0};
        std::exception_ptr error;
        std::string failure; // the batch's COMMIT failed
        Item* wakes[2] = {nullptr, nullptr}; // the callers this one wakes when it is woken
    };
    void Loop();
    void ReleaseTurn();
    SqlConnection& OpenTransaction();
    void RunBatch(std::deque<Item*>& batch);
    void Count(std::size_t writes, double commitSeconds);

    ConnectionPool::Connect connect;
    std::string beginBatch;
    std::size_t maxBatch;
    std::unique_ptr<SqlConnection> writer;

    mutable std::mutex statisticsMutex;
    WriterStatistics statistics;

    std::mutex mutex;
    std::condition_variable queued;  // the writer's thread waits for work
    std::condition_variable changed; // exclusive callers wait for the turn
    bool turnTaken = false;
    int exclusiveWaiting = 0;
    bool stopping = false;
    std::deque<Item*> queue;
    std::thread thread; // last: started once everything above is ready
};

} // namespace server
