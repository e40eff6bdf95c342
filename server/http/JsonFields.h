#pragma once
// Reading a request body field by field. Every field is checked for type and length; a field the
// route does not know is refused too, so a typo in a client shows at once instead of being
// silently ignored. Problems are collected and answered together as InvalidParams, with details
// keyed by the field's name in PascalCase ("device_id" -> "DeviceId", "email" -> "Email").
//
//   auto body = ParseObjectBody(request.body);     // InvalidParams for bad JSON or a non-object
//   FieldReader fields(body.Value());
//   auto email = fields.Text("email", 1, 254);
//   if (auto error = fields.Finish()) return *error;

#include "server/auth/ApiError.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace server {

Result<nlohmann::json> ParseObjectBody(std::string_view body);

// Compact JSON text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string JsonText(const nlohmann::json& value);

std::string DetailName(std::string_view field);

class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& object) : object(object) {}

    // A required text of minChars..maxChars characters of valid UTF-8 without control characters.
    std::string Text(const char* field, std::size_t minChars, std::size_t maxChars);
    // The same, or "" when the field is absent or null.
    std::string OptionalText(const char* field, std::size_t maxChars);
    // Any value; nullptr when absent.
    const nlohmann::json* Value(const char* field);
    void Refuse(const char* field, const std::string& message);

    // InvalidParams with every problem found, including unknown fields; nullopt when all is well.
    std::optional<ApiError> Finish();

private:
    const nlohmann::json& object;
    std::set<std::string, std::less<>> known;
    ApiError error{ErrorCode::InvalidParams, "Invalid input parameters", {}, 0};
};

} // namespace server
