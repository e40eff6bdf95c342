/*
 * Runs the queued writes of many threads on one connection, on a thread of its own, and commits
 * them in batches. Run puts an item from its own stack in the queue and sleeps on the item's
 * semaphore; Loop takes a batch, RunBatch fills in each item's outcome, and the callers then wake
 * one another. The mutex guards the queue and the turn, while the connection belongs to whoever
 * holds the turn, either Loop or an exclusive caller, and is used without the mutex.
 */
#include "server/store/GroupCommit.h"

#include "server/store/StoreError.h"

#include <pthread.h>

#include <chrono>

namespace server {

namespace {

// A write begun by the thread that holds the writer would wait on itself forever; it is a
// programming error, reported instead of hanging.
thread_local bool holdsTurn = false;

// The flag is per thread, so this catches a work function that calls Run on the writer's thread,
// and a thread that starts a write between its own BeginExclusive and EndExclusive.
void RefuseNested() {
    if (holdsTurn)
        throw StoreError("a write transaction was begun while this thread already holds the writer lock");
}

} // namespace

GroupCommit::GroupCommit(ConnectionPool::Connect connect, std::string beginBatch, std::size_t maxBatch)
    : connect(std::move(connect)), beginBatch(std::move(beginBatch)), maxBatch(maxBatch < 1 ? 1 : maxBatch),
      thread([this] { Loop(); }) {}

GroupCommit::~GroupCommit() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    queued.notify_one();
    thread.join();
}

// Call with the mutex held, on the thread that took the turn, since holdsTurn is cleared only for
// the calling thread. Both kinds of waiter are notified, because either may be next.
void GroupCommit::ReleaseTurn() {
    turnTaken = false;
    holdsTurn = false;
    changed.notify_all();
    queued.notify_one();
}

SqlConnection& GroupCommit::OpenTransaction() {
    // A failed rollback drops the writer, so a missing or broken connection is replaced here, at
    // the start of the next transaction.
    if (!writer || !writer->Healthy())
        writer = connect();
    writer->Execute(beginBatch);
    return *writer;
}

void GroupCommit::Run(const Work& work) {
    RefuseNested();
    Item item;
    item.work = &work;
    {
        std::lock_guard lock(mutex);
        queue.push_back(&item);
    }
    queued.notify_one();
    item.finished.acquire();
    // The others are woken before anything is thrown; otherwise an error in this write would leave
    // them asleep for good.
    for (Item* next : item.wakes) {
        if (next)
            next->finished.release();
    }
    if (item.error)
        std::rethrow_exception(item.error);
    if (!item.failure.empty())
        throw StoreError(item.failure);
}

void GroupCommit::Loop() {
    pthread_setname_np(pthread_self(), "sqlite-writer");
    std::unique_lock lock(mutex);
    for (;;) {
        // An exclusive caller waiting goes first, so a steady stream of writes cannot starve it.
        queued.wait(lock, [&] {
            return (!queue.empty() && !turnTaken && exclusiveWaiting == 0) || (stopping && queue.empty());
        });
        // Woken with an empty queue means stopping, so writes queued before the destructor ran
        // have all been answered by now.
        if (queue.empty())
            return;
        turnTaken = true;
        holdsTurn = true;
        std::deque<Item*> batch;
        while (!queue.empty() && batch.size() < maxBatch) {
            batch.push_back(queue.front());
            queue.pop_front();
        }
        lock.unlock();
        RunBatch(batch);
        // The callers form a binary tree: in a batch of 5, the first wakes the second and third,
        // and the second wakes the fourth and fifth. The links must be complete before the first
        // caller is released.
        for (std::size_t i = 0; i < batch.size(); ++i) {
            for (std::size_t child = 0; child < 2; ++child) {
                const std::size_t next = 2 * i + 1 + child;
                batch[i]->wakes[child] = next < batch.size() ? batch[next] : nullptr;
            }
        }
        // From here on the items may be gone, as each lives on the stack of a caller that is now
        // free to return.
        batch.front()->finished.release();
        lock.lock();
        ReleaseTurn();
    }
}

void GroupCommit::RunBatch(std::deque<Item*>& batch) {
    SqlConnection* connection = nullptr;
    try {
        connection = &OpenTransaction();
    } catch (const std::exception& error) {
        for (Item* item : batch)
            item->failure = std::string("cannot begin a write: ") + error.what();
        return;
    }
    bool broken = false;
    std::size_t kept = 0;
    for (Item* item : batch) {
        if (broken) {
            item->failure = "the database failed during a write committed together with this one";
            continue;
        }
        bool keep = false;
        try {
            connection->Execute("SAVEPOINT batched_write");
            keep = (*item->work)(*connection);
        } catch (...) {
            item->error = std::current_exception();
        }
        try {
            // ROLLBACK TO undoes the writes but leaves the savepoint open, so RELEASE follows in
            // both cases.
            if (!keep)
                connection->Execute("ROLLBACK TO batched_write");
            connection->Execute("RELEASE batched_write");
            kept += keep ? 1 : 0;
        } catch (const std::exception& error) {
            // The engine may have rolled back the whole transaction (disk full, I/O error).
            broken = true;
            if (!item->error)
                item->failure = error.what();
        }
    }
    std::string failure;
    if (broken)
        failure = "the database failed during a write committed together with this one";
    try {
        // With nothing kept there is nothing to make durable, so the batch is rolled back and not
        // counted. If one of three writes declines and one throws, kept is 1 and the batch
        // commits.
        const bool commits = kept > 0 && !broken;
        const auto started = std::chrono::steady_clock::now();
        connection->Execute(commits ? "COMMIT" : "ROLLBACK");
        if (commits)
            Count(kept, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    } catch (const std::exception& error) {
        failure = error.what();
        try {
            connection->Execute("ROLLBACK");
        } catch (...) {
            writer.reset(); // no transaction to roll back, or a broken connection
        }
    }
    if (failure.empty())
        return;
    // Writes that had gone well are told of the failure too, since they were undone with the
    // batch; an item with an outcome of its own keeps it.
    for (Item* item : batch) {
        if (!item->error && item->failure.empty())
            item->failure = failure;
    }
}

void GroupCommit::Count(std::size_t writes, double commitSeconds) {
    std::lock_guard lock(statisticsMutex);
    ++statistics.commits;
    statistics.writes += writes;
    statistics.commitSeconds += commitSeconds;
    for (std::size_t i = 0; i < WriterStatistics::COMMIT_BUCKETS.size(); ++i) {
        // Only the first bucket that fits is raised, unlike the request histograms, and
        // Metrics::Render adds them up when printing.
        if (commitSeconds <= WriterStatistics::COMMIT_BUCKETS[i]) {
            ++statistics.commitBuckets[i];
            break;
        }
    }
}

WriterStatistics GroupCommit::Statistics() const {
    std::lock_guard lock(statisticsMutex);
    return statistics;
}

// The connection returned is the caller's until EndExclusive, which must run on this same thread
// and also after a failure, or the turn is never handed on.
SqlConnection& GroupCommit::BeginExclusive() {
    RefuseNested();
    std::unique_lock lock(mutex);
    ++exclusiveWaiting;
    changed.wait(lock, [&] { return !turnTaken; });
    --exclusiveWaiting;
    turnTaken = true;
    holdsTurn = true;
    lock.unlock();
    try {
        return OpenTransaction();
    } catch (...) {
        lock.lock();
        ReleaseTurn();
        throw;
    }
}

void GroupCommit::EndExclusive(bool commit) {
    std::string failure;
    try {
        writer->Execute(commit ? "COMMIT" : "ROLLBACK");
    } catch (const StoreError& error) {
        failure = error.what();
        try {
            writer->Execute("ROLLBACK");
        } catch (...) {
            writer.reset();
        }
    }
    {
        std::lock_guard lock(mutex);
        ReleaseTurn();
    }
    // Thrown only after the turn is released, so a failed COMMIT does not block later writers. A
    // failed rollback is not reported.
    if (commit && !failure.empty())
        throw StoreError(failure);
}

} // namespace server
