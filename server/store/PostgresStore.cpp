/*
 * Sets up the common SQL store with PostgreSQL's dialect and a factory that keeps its own copy of
 * the address.
 */
#include "server/store/PostgresStore.h"

#include "server/store/PostgresConnection.h"

namespace server {

PostgresStore::PostgresStore(const std::string& url, std::size_t maxConnections)
    : SqlStore(
          PostgresDialect(), [url] { return std::make_unique<PostgresConnection>(url); }, maxConnections) {}

} // namespace server
