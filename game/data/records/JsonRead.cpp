/*
 * Converts JSON scalars strictly: the whole text has to be readable as the wanted type, or
 * RecordReadError is thrown. ScalarText first turns the value into text, which the integer and
 * truth readers then trim and parse; ToFloat takes a JSON number directly and uses the text path
 * for the rest. Find and RequireObject work one level up, on the objects that hold the fields.
 */
#include "game/data/records/JsonRead.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The result points into the caller's text, which has to outlive it. The casts are needed because
// std::isspace is undefined for negative char values.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The text a scalar is read from: a string as it stands, a number or truth value as written.
std::string ScalarText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Null counts as primitive in this library, so without the second test it would be read as the
    // text "null".
    if (value.is_primitive() && !value.is_null()) {
        return value.dump();
    }
    throw RecordReadError("expected a single value, got " + value.dump());
}

std::int64_t ParseInteger(const nlohmann::json& value, std::int64_t min, std::int64_t max) {
    std::string text = ScalarText(value);
    std::string_view digits = TrimWhiteSpace(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing has to reach the end of the text, so "12.0" stops at the point and is rejected, as
    // is the JSON number 12.0.
    if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        throw RecordReadError("not an integer: " + text);
    }
    // 2147483648 fits the 64-bit number but exceeds the 32-bit maximum, so ToInt32 ends here.
    if (error == std::errc::result_out_of_range || number < min || number > max) {
        throw RecordReadError("integer out of range: " + text);
    }
    return number;
}

} // namespace

std::int32_t JsonRead::ToInt32(const nlohmann::json& value) {
    return static_cast<std::int32_t>(ParseInteger(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t JsonRead::ToUInt32(const nlohmann::json& value) {
    return static_cast<std::uint32_t>(ParseInteger(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

float JsonRead::ToFloat(const nlohmann::json& value) {
    if (value.is_number()) {
        double number = value.get<double>();
        // Written as a negation so that NaN, which fails every ordered comparison, is rejected
        // too. It has to come before the narrowing cast.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
            throw RecordReadError("number out of range: " + value.dump());
        }
        return static_cast<float>(number);
    }
    std::string text = ScalarText(value);
    std::string_view digits = TrimWhiteSpace(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    float number = 0.0f;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // std::from_chars also reads "inf" and "nan", hence the test for a finite result.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(number)) {
        throw RecordReadError("not a number: " + text);
    }
    return number;
}

bool JsonRead::ToBool(const nlohmann::json& value) {
    std::string text = ScalarText(value);
    std::string lower;
    // " TRUE " is accepted after trimming and lowering, whereas 1 and "1" throw.
    for (char c : TrimWhiteSpace(text)) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    throw RecordReadError("not a truth value: " + text);
}

std::string JsonRead::ToText(const nlohmann::json& value) {
    return ScalarText(value);
}

const nlohmann::json* JsonRead::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    // Points into the object, so it must not be used after the object is gone.
    return &*found;
}

void JsonRead::RequireObject(const nlohmann::json& value, std::string_view recordName) {
    if (!value.is_object()) {
        throw RecordReadError(std::string(recordName) + " expects an object, got " + value.dump());
    }
}
