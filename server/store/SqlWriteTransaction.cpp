#include "server/store/SqlWriteTransaction.h"

#include "server/store/StoreError.h"

namespace server {

namespace {

// A second write transaction begun by the thread that holds the single writer lock would wait on
// itself forever; it is a programming error, reported instead of hanging.
thread_local bool holdsWriterLock = false;

std::unique_lock<std::mutex> TakeWriterLock(const SqlDialect& dialect, std::mutex& writerMutex,
                                            SqlWriteTransaction::Mode mode) {
    if (!dialect.singleWriter || mode == SqlWriteTransaction::Mode::ReadOnly)
        return {};
    if (holdsWriterLock) {
        throw StoreError("a write transaction was begun while this thread already holds the writer lock");
    }
    std::unique_lock lock(writerMutex);
    holdsWriterLock = true;
    return lock;
}

} // namespace

SqlWriteTransaction::SqlWriteTransaction(ConnectionPool& pool, const SqlDialect& dialect,
                                         std::mutex& writerMutex, Mode mode)
    : writerLock(TakeWriterLock(dialect, writerMutex, mode)) {
    try {
        lease.emplace(pool.Acquire());
        (*lease)->Execute(mode == Mode::Write ? dialect.beginWrite : std::string("BEGIN"));
    } catch (...) {
        ReleaseWriterLock();
        throw;
    }
    open = true;
}

void SqlWriteTransaction::ReleaseWriterLock() {
    if (writerLock.owns_lock()) {
        holdsWriterLock = false;
        writerLock.unlock();
    }
}

SqlWriteTransaction::~SqlWriteTransaction() {
    if (open)
        Rollback();
    // The connection goes back to the pool before another writer may take it.
    lease.reset();
    ReleaseWriterLock();
}

void SqlWriteTransaction::Rollback() {
    try {
        (*lease)->Execute("ROLLBACK");
    } catch (...) {
        // A connection that cannot roll back may still be inside the transaction: never reuse it.
        lease->Discard();
    }
}

void SqlWriteTransaction::Commit() {
    (*lease)->Execute("COMMIT");
    open = false;
}

} // namespace server
