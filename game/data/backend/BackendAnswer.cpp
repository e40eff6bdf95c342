/*
 * Sorts a backend response into a JSON body or an error record, checking transport, then status,
 * then body. Answers outside 2xx go to ReadErrorBody; both it and the 2xx path fall back on
 * Unknown when the text is not what they expect. Parsing runs with exceptions off, so bad JSON
 * arrives as a discarded value that must be tested before use.
 */
#include "game/data/backend/BackendAnswer.h"

#include <string>

namespace Halvane {
namespace {

PlayFabError Unknown(const BackendResponse& response, const std::string& why) {
    PlayFabError error;
    error.Error = PlayFabErrorCode::UNKNOWN_ERROR;
    error.ErrorName = "UnknownError";
    error.ErrorMessage = "HTTP " + std::to_string(response.status) + ": " + why;
    return error;
}

// A lone string becomes a list of one, and array items that are not strings are kept as JSON text:
// ["a", 5] gives "a" and "5". Other values give an empty list, though the caller still records the
// field.
std::vector<std::string> DetailMessages(const nlohmann::ordered_json& value) {
    std::vector<std::string> messages;
    if (value.is_string()) {
        messages.push_back(value.get<std::string>());
    } else if (value.is_array()) {
        for (const auto& message : value) {
            messages.push_back(message.is_string() ? message.get<std::string>() : message.dump());
        }
    }
    return messages;
}

PlayFabError ReadErrorBody(const BackendResponse& response) {
    // Ordered, so the details keep the backend's order.
    const auto body = nlohmann::ordered_json::parse(response.body, nullptr, false);
    // Only an integer code is required; other fields that are missing or of the wrong type are
    // skipped.
    if (body.is_discarded() || !body.is_object() || !body.contains("code") ||
        !body["code"].is_number_integer()) {
        return Unknown(response, "not an error answer of the backend");
    }
    PlayFabError error;
    error.Error = body["code"].get<int>();
    if (body.contains("error") && body["error"].is_string()) {
        error.ErrorName = body["error"].get<std::string>();
    }
    if (body.contains("message") && body["message"].is_string()) {
        error.ErrorMessage = body["message"].get<std::string>();
    }
    if (body.contains("details") && body["details"].is_object()) {
        for (const auto& [field, messages] : body["details"].items()) {
            error.ErrorDetails.emplace_back(field, DetailMessages(messages));
        }
    }
    return error;
}

} // namespace

std::variant<nlohmann::json, PlayFabError> ReadBackendAnswer(const BackendResponse& response) {
    if (response.transportFailed) {
        PlayFabError error;
        error.Error = PlayFabErrorCode::CONNECTION_ERROR;
        error.ErrorName = "ConnectionError";
        error.ErrorMessage =
            response.transportMessage.empty() ? "Connection error" : response.transportMessage;
        return error;
    }
    if (response.status < 200 || response.status >= 300) {
        return ReadErrorBody(response);
    }
    // Empty text is not valid JSON, so without this a bodiless success would end as an unknown
    // error.
    if (response.body.empty()) {
        return nlohmann::json::object();
    }
    auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_discarded()) {
        return Unknown(response, "the answer is not JSON");
    }
    return body;
}

} // namespace Halvane
