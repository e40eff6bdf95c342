#pragma once
// Turning the HTTP answers of the backend protocol into either a JSON body or an error record.

#include "game/data/backend/BackendTransport.h"
#include "game/data/backend/PlayFabError.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace Halvane {

// A 2xx answer with a JSON body (an empty body reads as an empty object), or the error record:
// transport failures as CONNECTION_ERROR, the protocol's error body as sent, anything else
// (a proxy's page, a truncated body) as UNKNOWN_ERROR.
std::variant<nlohmann::json, PlayFabError> ReadBackendAnswer(const BackendResponse& response);

} // namespace Halvane
