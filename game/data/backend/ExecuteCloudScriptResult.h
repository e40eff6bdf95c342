#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Halvane {

// What a function reported about its own failure. Carried for diagnostics only: callers find a
// failed function by the keys missing from FunctionResult.
struct CloudScriptError {
    std::string Name;
    std::string Message;
};

// The answer of one cloud function call.
struct ExecuteCloudScriptResult {
    std::string FunctionName;
    // None when the function answered no result object.
    std::optional<nlohmann::json> FunctionResult;
    std::optional<CloudScriptError> Error;
};

} // namespace Halvane
