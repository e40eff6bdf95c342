#pragma once

#include <string>

namespace server {

// What differs between the two engines in the statements we write.
struct SqlDialect {
    std::string name;          // "sqlite" or "postgresql"
    std::string beginWrite;    // SQLite takes its single write lock at BEGIN IMMEDIATE
    std::string beginRead;     // a read-only transaction's snapshot; empty: each statement on its own
    std::string lockPlayerRow; // PostgreSQL locks the player's row with FOR UPDATE
    std::string serialKey;     // an auto-numbered primary key column
    std::string migrationLock; // keeps two servers starting at once from migrating twice
    bool singleWriter = false; // SQLite: writers queue in-process instead of spinning on SQLITE_BUSY
};

SqlDialect SqliteDialect();
SqlDialect PostgresDialect();

} // namespace server
