#include "server/store/SqliteStore.h"

#include "server/store/StoreError.h"

namespace server {

namespace {

std::filesystem::path Prepared(const std::filesystem::path& file) {
    if (file.empty() || file == ":memory:") {
        throw StoreError("the SQLite store needs a database file (an in-memory database is per connection)");
    }
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    return file;
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, const SqliteOptions& options,
                         std::size_t maxConnections)
    : SqlStore(
          SqliteDialect(),
          [path = Prepared(file).string(), options] {
              return std::make_unique<SqliteConnection>(path, options);
          },
          maxConnections) {}

} // namespace server
