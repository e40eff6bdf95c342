#pragma once

#include <string_view>

namespace Halvane {

// Whether the cloud function may change the player's progress on the backend, so that a call whose
// answer was lost may have been applied there. Such a call is tried again only with its own
// idempotency key. Only the functions known to read are answered false: a name added later counts
// as changing until it is listed here, which costs a read no more than a few retries.
bool IsChangingFunction(std::string_view functionName);

} // namespace Halvane
