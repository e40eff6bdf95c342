#include "server/store/SqliteConnection.h"

#include "server/store/StoreError.h"

#include <sqlite3.h>

namespace server {

namespace {

// Only engine-chosen texts go into a pragma, never outside input.
std::string CheckedSynchronous(const std::string& mode) {
    // The match is exact: "full" in lower case is refused, as is "OFF".
    if (mode == "FULL" || mode == "NORMAL" || mode == "EXTRA")
        return mode;
    throw StoreError("unknown SQLite synchronous mode (use FULL, NORMAL or EXTRA)");
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& path, const SqliteOptions& options) {
    // SQLite's memory statistics take one mutex of the whole process on every allocation, which
    // every connection's thread would queue on. Only possible before SQLite starts.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands back a handle even when opening fails, and it must be closed. The
        // reason is copied first because the message belongs to the handle.
        sqlite3_close(db);
        db = nullptr;
        throw StoreError("cannot open the SQLite database: " + reason);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=" +
                  CheckedSynchronous(options.synchronous) + ";");
    // Without a callback SQLite's automatic checkpoint stays in force. The callback is kept in a
    // member because the C hook cannot capture it and gets only this.
    if (options.afterCommit) {
        afterCommit = options.afterCommit;
        // Replaces SQLite's own checkpoint after a commit (the hook it uses for that).
        sqlite3_wal_hook(
            db,
            [](void* self, sqlite3* db, const char* name, int pages) {
                // With SqliteStore's limit of 4000 pages, 3999 does nothing, 4000 to 7999 wakes
                // the checkpointer's thread and answers false, and 8000 answers true, so this
                // connection checkpoints here, within the committing call.
                if (static_cast<SqliteConnection*>(self)->afterCommit(pages))
                    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                return SQLITE_OK;
            },
            this);
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

// The message describes the handle's latest failure, so call this before any other SQLite call on
// db.
void SqliteConnection::Fail(const char* what) const {
    throw StoreError(std::string("SQLite ") + what + " failed: " + sqlite3_errmsg(db));
}

sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
    if (auto found = statements.find(sql); found != statements.end())
        return found->second;
    std::string key(sql);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        Fail("prepare");
    }
    // Reached only on success, so a text that failed to prepare is compiled afresh next time.
    statements.emplace(std::move(key), statement);
    return statement;
}

SqlResult SqliteConnection::Execute(std::string_view sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = Prepare(sql);
    // Runs on exceptions too. A cached statement left unreset could keep its read snapshot open
    // and would refuse new bindings, and a parameter not bound next time would keep its old value.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{statement};

    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds to index 1.
        const int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            rc = sqlite3_bind_int64(statement, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            // params outlive the statement's run: the bindings are cleared before Execute returns.
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_STATIC);
        } else {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK)
            Fail("bind");
    }

    SqlResult result;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            Fail("step");
        auto& row = result.rows.emplace_back();
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
            } else {
                // Values of other types come back as text, an integer 42 as "42". The text is
                // fetched before its byte count, so the count is that of the converted form; using
                // it keeps embedded zero bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.emplace_back(
                    std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
            }
        }
    }
    // Meaningful only after an INSERT, UPDATE or DELETE; a SELECT or BEGIN leaves the count of the
    // previous change in place.
    result.affected = sqlite3_changes64(db);
    return result;
}

void SqliteConnection::ExecuteScript(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError("SQLite script failed: " + reason);
    }
}

} // namespace server
