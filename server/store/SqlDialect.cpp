#include "server/store/SqlDialect.h"

namespace server {

SqlDialect SqliteDialect() {
    return {"sqlite", "BEGIN IMMEDIATE", "BEGIN", "", "INTEGER PRIMARY KEY AUTOINCREMENT", "", true};
}

SqlDialect PostgresDialect() {
    // A read runs each statement on its own: BEGIN and its ROLLBACK would be two more round trips
    // (through PgBouncer) beside a call's one or two statements. Nothing a read saw is written
    // without being read again under the player's row lock, so only what a read answers may mix
    // two moments (a leaderboard's own rank beside its top rows).
    return {"postgresql",
            "BEGIN",
            "",
            " FOR UPDATE",
            "BIGSERIAL PRIMARY KEY",
            "SELECT pg_advisory_xact_lock(7283544)",
            false};
}

} // namespace server
