/*
 * Chooses the storage engine by the prefix of the address and hands back the matching Store; an
 * unknown prefix throws StoreError.
 */
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"
#include "server/store/StoreError.h"

namespace server {

std::unique_ptr<Store> OpenStore(const std::string& url, const StoreOptions& options) {
    if (url.rfind("sqlite:", 0) == 0) {
        SqliteOptions sqlite;
        sqlite.busyTimeoutMs = options.sqliteBusyTimeoutMs;
        sqlite.synchronous = options.sqliteSynchronous;
        // The prefix has seven characters, so "sqlite:data/game.db" opens "data/game.db";
        // PostgreSQL gets its address whole.
        return std::make_unique<SqliteStore>(url.substr(7), sqlite, options.maxConnections);
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
        return std::make_unique<PostgresStore>(url, options.maxConnections);
    }
    throw StoreError("unknown database address: use sqlite:PATH or postgresql://...");
}

} // namespace server
