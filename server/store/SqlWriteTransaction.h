#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/GroupCommit.h"
#include "server/store/SqlDialect.h"

#include <optional>

namespace server {

// A write transaction; ends in Commit or, on destruction, a rollback of everything it wrote.
// - Own (pool, dialect, writers): a transaction of its own, on a leased connection (PostgreSQL)
//   or holding SQLite's writer between batches (GroupCommit::BeginExclusive).
// - Batched (connection): one write of a GroupCommit batch, inside the savepoint the batch
//   opened; Commit only marks it to be kept, the batch's COMMIT makes it durable.
// - ReadOnly: takes no writer and must not write; on SQLite it reads a snapshot beside the
//   writer; where the dialect has no read transaction (PostgreSQL), each statement runs on its own.
class SqlWriteTransaction {
public:
    enum class Mode { Write, ReadOnly };
    SqlWriteTransaction(ConnectionPool& pool, const SqlDialect& dialect, GroupCommit* writers,
                        Mode mode = Mode::Write);
    explicit SqlWriteTransaction(SqlConnection& batchConnection) : connection(&batchConnection), open(true) {}
    ~SqlWriteTransaction();
    SqlWriteTransaction(const SqlWriteTransaction&) = delete;
    SqlWriteTransaction& operator=(const SqlWriteTransaction&) = delete;

    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>& params = {}) {
        return connection->Execute(sql, params);
    }
    SqlConnection& Connection() { return *connection; }
    void Commit();
    bool Committed() const { return committed; }

private:
    GroupCommit* exclusive = nullptr; // holding SQLite's writer of its own
    std::optional<ConnectionPool::Lease> lease;
    SqlConnection* connection = nullptr;
    bool open = false;
    bool inTransaction = false; // a BEGIN was sent on the leased connection
    bool committed = false;
};

} // namespace server
