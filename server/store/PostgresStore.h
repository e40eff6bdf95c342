#pragma once

#include "server/store/SqlStore.h"

namespace server {

// The shared database of several server processes: a pool of libpq connections, and the player's
// account row locked with SELECT ... FOR UPDATE for the length of a function call.
class PostgresStore : public SqlStore {
public:
    PostgresStore(const std::string& url, std::size_t maxConnections);
};

} // namespace server
