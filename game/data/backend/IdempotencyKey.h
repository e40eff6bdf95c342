#pragma once

#include <string>

namespace Halvane {

// A random version-4 UUID text. The backend answers a repeated key with its first answer, so a
// request that is sent twice (a retry by a proxy, a replayed connection) is applied once.
std::string NewIdempotencyKey();

} // namespace Halvane
