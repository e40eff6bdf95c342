#pragma once

#include <stdexcept>
#include <string>

namespace server {

// A database failure (connection lost, disk full, lock wait exceeded). The message names the
// operation and the database's own reason, never a bound value, so it is safe to log.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace server
