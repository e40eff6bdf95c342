/*
 * Brings a database up to the newest schema by running, in order, the steps it has not recorded
 * yet. Each step has a transaction of its own that holds its SQL, its optional row conversion and
 * the schema_version row marking it done, so a failed step leaves the earlier ones in place and
 * the next start resumes there. The same SQL serves both engines, with the auto-numbered key
 * filled in from the dialect.
 */
#include "server/store/Migrations.h"

#include "server/store/LoginIds.h"
#include "server/store/SqlWriteTransaction.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace server {

namespace {

// One step of the schema's history. The SQL runs first and convert second, so a conversion can
// rely on tables its own step creates; either may be missing.
struct Migration {
    std::int64_t version;
    std::string sql; // "{serial}" stands for the dialect's auto-numbered key column; may be empty
    // Rows the SQL of both engines cannot rewrite, rewritten here in the same transaction.
    std::function<void(SqlWriteTransaction&)> convert = {};
};

// Every guest login row is written again under the hash of its id. All rows are taken out before
// any goes back in, so a device id that happens to equal another's hash cannot collide halfway.
void HashDeviceLogins(SqlWriteTransaction& transaction) {
    // The rows are held in memory from here on, because the next statement deletes the only other
    // copy. This must run once only, as a second pass would hash the hashes and no guest would be
    // found again; the recorded version sees to that.
    const auto rows = transaction.Execute(
        "SELECT external_id, player_id, secret_hash, created_at FROM logins WHERE kind = 'device'");
    transaction.Execute("DELETE FROM logins WHERE kind = 'device'");
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        transaction.Execute("INSERT INTO logins (kind, external_id, player_id, secret_hash, created_at) "
                            "VALUES ('device', ?, ?, ?, ?)",
                            {StoredExternalId(LoginKind::Device, rows.Text(i, 0)), rows.Text(i, 1),
                             rows.Text(i, 2), rows.Int(i, 3)});
    }
}

// The game's client named each event's device by its device id; the id becomes the install id.
void DeriveEventInstallIds(SqlWriteTransaction& transaction) {
    // LIKE only narrows the search: it also matches rows where the word stands inside a value,
    // which the checks below pass over.
    const auto rows =
        transaction.Execute("SELECT id, attributes FROM events WHERE attributes LIKE '%DeviceId%'");
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        // With exceptions turned off, text that is not JSON gives a value that is no object, so
        // the row is left as it is instead of stopping the migration.
        auto attributes = nlohmann::json::parse(rows.Text(i, 1), nullptr, false);
        if (!attributes.is_object() || !attributes.contains("DeviceId") ||
            !attributes["DeviceId"].is_string())
            continue;
        attributes["DeviceId"] = InstallIdOfDevice(attributes["DeviceId"].get<std::string>());
        // The whole document is written back, so its keys may come out in another order than they
        // were stored in; the other values stay.
        transaction.Execute("UPDATE events SET attributes = ? WHERE id = ?",
                            {attributes.dump(), rows.Int(i, 0)});
    }
}

// The list must stay in rising order of version: ApplyMigrations runs it from the front and
// LatestSchemaVersion reads the last entry. A change to the schema needs a new entry at the end,
// since a database that has recorded a version skips that entry and would never see an edit to it.
const std::vector<Migration>& AllMigrations() {
    static const std::vector<Migration> migrations = {
        {1, R"SQL(
CREATE TABLE accounts (
    player_id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL DEFAULT '',
    banned INTEGER NOT NULL DEFAULT 0,
    created_at BIGINT NOT NULL
);
CREATE TABLE logins (
    kind TEXT NOT NULL,
    external_id TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    secret_hash TEXT NOT NULL DEFAULT '',
    created_at BIGINT NOT NULL,
    PRIMARY KEY (kind, external_id)
);
CREATE INDEX logins_player ON logins(player_id);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    created_at BIGINT NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_expiry ON sessions(expires_at);
CREATE TABLE player_state (
    player_id TEXT PRIMARY KEY REFERENCES accounts(player_id),
    document TEXT NOT NULL,
    equipped_portrait TEXT NOT NULL DEFAULT '',
    updated_at BIGINT NOT NULL
);
CREATE TABLE ledger (
    id {serial},
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    currency TEXT NOT NULL,
    delta BIGINT NOT NULL,
    reason TEXT NOT NULL,
    function_name TEXT NOT NULL,
    idempotency_key TEXT NOT NULL DEFAULT '',
    occurred_at BIGINT NOT NULL
);
CREATE INDEX ledger_player ON ledger(player_id, id);
CREATE TABLE idempotency (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    idem_key TEXT NOT NULL,
    function_name TEXT NOT NULL,
    answer TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    PRIMARY KEY (player_id, idem_key)
);
CREATE TABLE leaderboard (
    period TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    score BIGINT NOT NULL,
    achieved_at BIGINT NOT NULL,
    PRIMARY KEY (period, player_id)
);
CREATE INDEX leaderboard_rank ON leaderboard(period, score);
CREATE TABLE events (
    id {serial},
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    name TEXT NOT NULL,
    attributes TEXT NOT NULL,
    occurred_at TEXT NOT NULL,
    received_at BIGINT NOT NULL
);
)SQL"},
        // The sweep of old idempotent answers reads them by age.
        {2, R"SQL(
CREATE INDEX idempotency_age ON idempotency(created_at);
)SQL"},
        // What every instance must see alike: login attempts counted per window, and leases that
        // let one instance at a time do the shared clean-up.
        {3, R"SQL(
CREATE TABLE rate_limits (
    scope TEXT NOT NULL,
    subject TEXT NOT NULL,
    window_start BIGINT NOT NULL,
    attempts BIGINT NOT NULL,
    PRIMARY KEY (scope, subject)
);
CREATE INDEX rate_limits_age ON rate_limits(window_start);
CREATE TABLE leases (
    name TEXT PRIMARY KEY,
    holder TEXT NOT NULL,
    expires_at BIGINT NOT NULL
);
)SQL"},
        {HASHED_DEVICE_IDS_SCHEMA_VERSION, "",
         [](SqlWriteTransaction& transaction) {
             // The two conversions touch different tables and do not use each other's result, so
             // their order does not matter.
             HashDeviceLogins(transaction);
             DeriveEventInstallIds(transaction);
         }},
    };
    return migrations;
}

std::string ForDialect(std::string sql, const SqlDialect& dialect) {
    const std::string marker = "{serial}";
    // Replaces every marker, as the first migration has one in ledger and one in events. The
    // search goes on from the start of the inserted text, so serialKey must not contain the marker
    // itself.
    for (auto at = sql.find(marker); at != std::string::npos; at = sql.find(marker, at)) {
        sql.replace(at, marker.size(), dialect.serialKey);
    }
    return sql;
}

std::int64_t CurrentVersion(SqlWriteTransaction& transaction) {
    // MAX over an empty table is null, which COALESCE turns into 0, so a new database counts as
    // older than version 1.
    auto result = transaction.Execute("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    return result.Int(0, 0);
}

} // namespace

std::int64_t LatestSchemaVersion() {
    return AllMigrations().back().version;
}

void ApplyMigrations(ConnectionPool& pool, const SqlDialect& dialect, GroupCommit* writers) {
    for (const auto& migration : AllMigrations()) {
        SqlWriteTransaction transaction(pool, dialect, writers);
        // The lock comes before the version is read, so that of two servers starting together the
        // second reads it only after the first has finished the step, and then skips it.
        if (!dialect.migrationLock.empty())
            transaction.Execute(dialect.migrationLock);
        // Created on each pass if absent, because the version query below needs the table even on
        // an empty database.
        transaction.Connection().ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT "
                                               "PRIMARY KEY, applied_at BIGINT NOT NULL)");
        // Compares with the highest version recorded, not with a list of those applied: at 2,
        // entries 1 and 2 are skipped and 3 runs. An entry added later with a lower number would
        // be skipped too. Leaving here commits nothing.
        if (CurrentVersion(transaction) >= migration.version)
            continue;
        if (!migration.sql.empty())
            transaction.Connection().ExecuteScript(ForDialect(migration.sql, dialect));
        if (migration.convert)
            migration.convert(transaction);
        // Recorded in the same transaction as the change itself, so a step cannot be kept without
        // its version, or marked done without its effect.
        transaction.Execute("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)",
                            {migration.version, static_cast<std::int64_t>(std::time(nullptr))});
        transaction.Commit();
    }
}

} // namespace server
