#pragma once

#include "server/auth/ApiError.h"

#include <nlohmann/json.hpp>

namespace server {

// The one place an ApiError becomes an HTTP status.
int HttpStatusFor(ErrorCode code);

// {"code", "error", "message", "details"}: the error body of the protocol.
nlohmann::json ErrorBody(const ApiError& error);

} // namespace server
