#include "server/store/SqlWriteTransaction.h"

#include "server/store/StoreError.h"

namespace server {

SqlWriteTransaction::SqlWriteTransaction(ConnectionPool& pool, const SqlDialect& dialect, GroupCommit* writers,
                                         Mode mode) {
    if (writers && mode == Mode::Write) {
        connection = &writers->BeginExclusive();
        exclusive = writers;
    } else {
        lease.emplace(pool.Acquire());
        connection = &**lease;
        const std::string& begin = mode == Mode::Write ? dialect.beginWrite : dialect.beginRead;
        if (!begin.empty())
            connection->Execute(begin);
        inTransaction = !begin.empty();
    }
    open = true;
}

SqlWriteTransaction::~SqlWriteTransaction() {
    if (!open || committed)
        return;
    if (exclusive) {
        exclusive->EndExclusive(false);
    } else if (lease && inTransaction) {
        try {
            connection->Execute("ROLLBACK");
        } catch (...) {
            // A connection that cannot roll back may still be inside the transaction: never reuse it.
            lease->Discard();
        }
    }
    // Batched: the batch rolls the savepoint back, seeing Committed() false.
}

void SqlWriteTransaction::Commit() {
    if (exclusive) {
        committed = true;
        exclusive->EndExclusive(true);
    } else if (lease && inTransaction) {
        connection->Execute("COMMIT");
        committed = true;
    } else {
        committed = true;
    }
}

} // namespace server
