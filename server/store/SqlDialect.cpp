#include "server/store/SqlDialect.h"

namespace server {

SqlDialect SqliteDialect() {
    return {"sqlite", "BEGIN IMMEDIATE", "BEGIN", "", "INTEGER PRIMARY KEY AUTOINCREMENT", "", true};
}

SqlDialect PostgresDialect() {
    return {"postgresql",
            "BEGIN",
            "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY",
            " FOR UPDATE",
            "BIGSERIAL PRIMARY KEY",
            "SELECT pg_advisory_xact_lock(7283544)",
            false};
}

} // namespace server
