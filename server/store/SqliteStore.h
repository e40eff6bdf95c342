#pragma once

#include "server/store/SqlStore.h"
#include "server/store/SqliteConnection.h"
#include "server/store/WalCheckpointer.h"

#include <filesystem>
#include <memory>

namespace server {

// The embedded default: one database file in WAL mode, readers in parallel, one writer at a time
// (which is also the per-player lock of a function call).
class SqliteStore : public SqlStore {
public:
    SqliteStore(const std::filesystem::path& file, const SqliteOptions& options, std::size_t maxConnections);

private:
    SqliteStore(const std::filesystem::path& file, SqliteOptions options, std::size_t maxConnections,
                std::shared_ptr<WalCheckpointer> checkpointer);

    // Shared with the connections' commit hook; stopped before they close.
    std::shared_ptr<WalCheckpointer> checkpointer;
};

} // namespace server
