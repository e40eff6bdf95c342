#pragma once

#include <string>

namespace server {

// 16 hex digits from the system's secure random source; unguessable, so an id seen on a
// leaderboard gives nobody a handle on the account.
std::string NewPlayerId();

} // namespace server
