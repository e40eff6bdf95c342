#include "server/store/SqliteStore.h"

#include "server/store/StoreError.h"

namespace server {

namespace {

// The log's size (4 KB pages) that starts a checkpoint beside the writer; the log grows to about
// twice as much (32 MB) before the committer starts it over. Each start-over holds one batch for a
// few milliseconds, so a larger log than SQLite's usual 1,000 pages holds fewer of them.
constexpr int CHECKPOINT_PAGES = 4000;

std::filesystem::path Prepared(const std::filesystem::path& file) {
    if (file.empty() || file == ":memory:") {
        throw StoreError("the SQLite store needs a database file (an in-memory database is per connection)");
    }
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    return file;
}

SqliteOptions WithHook(SqliteOptions options, const std::shared_ptr<WalCheckpointer>& checkpointer) {
    // A plain pointer: the connections live inside the store, which stops the checkpointer's
    // thread before it closes them, and nothing commits while the store is being destroyed.
    options.afterCommit = [target = checkpointer.get()](int pages) { return target->Committed(pages); };
    return options;
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, const SqliteOptions& options,
                         std::size_t maxConnections)
    : SqliteStore(Prepared(file), options, maxConnections,
                  std::make_shared<WalCheckpointer>(CHECKPOINT_PAGES)) {}

SqliteStore::SqliteStore(const std::filesystem::path& file, SqliteOptions options, std::size_t maxConnections,
                         std::shared_ptr<WalCheckpointer> checkpointer)
    : SqlStore(
          SqliteDialect(),
          [path = file.string(), options = WithHook(options, checkpointer)] {
              return std::make_unique<SqliteConnection>(path, options);
          },
          maxConnections),
      checkpointer(std::move(checkpointer)) {
    // Its own connection needs no hook: a checkpoint commits nothing.
    this->checkpointer->Start(
        [path = file.string(), options] { return std::make_unique<SqliteConnection>(path, options); });
}

} // namespace server
