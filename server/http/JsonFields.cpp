/*
 * Parses a request body into a JSON object, then reads it field by field while collecting problems
 * instead of stopping at the first. Each lookup marks its field as known, and Finish refuses the
 * keys left unmarked, so it must run after all reads. A refused text comes back empty, so values
 * count only once Finish has returned nullopt.
 */
#include "server/http/JsonFields.h"

#include "server/auth/CredentialRules.h"

#include <cctype>

namespace server {

Result<nlohmann::json> ParseObjectBody(std::string_view body) {
    // The false turns exceptions off: bad input yields a discarded value, tested next.
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded())
        return InvalidField("Body", "The body is not valid JSON.");
    if (!parsed.is_object())
        return InvalidField("Body", "The body must be a JSON object.");
    return parsed;
}

std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Underscores are dropped and the next character is raised, so "a__b" gives "AB". Different fields
// can share a name, and their messages then share one list.
std::string DetailName(std::string_view field) {
    std::string name;
    bool upper = true;
    for (char c : field) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

void FieldReader::Refuse(const char* field, const std::string& message) {
    error.details[DetailName(field)].push_back(message);
}

const nlohmann::json* FieldReader::Value(const char* field) {
    // Marked even when absent. The returned pointer refers into the caller's object, which must
    // outlive it.
    known.insert(field);
    const auto found = object.find(field);
    return found == object.end() ? nullptr : &*found;
}

std::string FieldReader::Text(const char* field, std::size_t minChars, std::size_t maxChars) {
    const auto* value = Value(field);
    if (!value || value->is_null()) {
        Refuse(field, "Required.");
        return {};
    }
    if (!value->is_string()) {
        Refuse(field, "Must be a text.");
        return {};
    }
    const auto& text = value->get_ref<const std::string&>();
    const auto count = CharacterCount(text);
    if (!count) {
        Refuse(field, "Must be valid UTF-8.");
        return {};
    }
    // A NUL would cut the text short in the database; other control characters have no place in
    // an id, a name or a password typed on a keyboard.
    for (unsigned char c : text) {
        // As unsigned char, the bytes of multi-byte characters are 0x80 or more and pass; as
        // signed they could be negative and be refused.
        if (c < 0x20 || c == 0x7F) {
            Refuse(field, "Must not hold control characters.");
            return {};
        }
    }
    if (*count < minChars || *count > maxChars) {
        Refuse(field,
               "Must be " + std::to_string(minChars) + " to " + std::to_string(maxChars) + " characters.");
        return {};
    }
    return text;
}

std::string FieldReader::OptionalText(const char* field, std::size_t maxChars) {
    const auto* value = Value(field);
    if (!value || value->is_null())
        return {};
    // The minimum of 0 lets an empty text through.
    return Text(field, 0, maxChars);
}

std::optional<ApiError> FieldReader::Finish() {
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key))
            error.details[DetailName(key)].push_back("Unknown field.");
    }
    if (error.details.empty())
        return std::nullopt;
    return error;
}

} // namespace server
