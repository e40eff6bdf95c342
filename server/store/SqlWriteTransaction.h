#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/SqlDialect.h"

#include <mutex>
#include <optional>

namespace server {

// A write transaction on a leased connection; ends in Commit or, on destruction, ROLLBACK.
// On SQLite it also holds the process's writer lock, so writers queue instead of failing busy.
// A ReadOnly one takes no writer lock and must not write: on SQLite it reads a snapshot beside
// the writer.
class SqlWriteTransaction {
public:
    enum class Mode { Write, ReadOnly };
    SqlWriteTransaction(ConnectionPool& pool, const SqlDialect& dialect, std::mutex& writerMutex,
                        Mode mode = Mode::Write);
    ~SqlWriteTransaction();
    SqlWriteTransaction(const SqlWriteTransaction&) = delete;
    SqlWriteTransaction& operator=(const SqlWriteTransaction&) = delete;

    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>& params = {}) {
        return (*lease)->Execute(sql, params);
    }
    SqlConnection& Connection() { return **lease; }
    void Commit();

private:
    void Rollback();
    void ReleaseWriterLock();

    std::unique_lock<std::mutex> writerLock;
    std::optional<ConnectionPool::Lease> lease;
    bool open = false;
};

} // namespace server
