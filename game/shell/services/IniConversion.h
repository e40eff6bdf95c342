#pragma once
// The general text-to-type conversion the settings file is read with: a value text becomes a bool,
// a number, a character, an enumeration (through its underlying integer) or a text. Surrounding
// white space is allowed around numbers and truth values; anything else that is not exactly a value
// of the type raises IniConversionError.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

class IniConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace IniConversion {

inline std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

[[noreturn]] inline void Fail(std::string_view text, const char* type) {
    throw IniConversionError("\"" + std::string(text) + "\" is not a valid " + type);
}

bool ToBool(std::string_view text);
double ToDouble(std::string_view text);

template <class T> T ToInteger(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
            Fail(text, "integer");
        }
    }
    T value{};
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error == std::errc::result_out_of_range) {
        Fail(text, t.empty() ? "integer" : "integer of this size");
    }
    if (error != std::errc() || end != t.data() + t.size()) {
        Fail(text, "integer");
    }
    return value;
}

template <class T> T To(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(text);
    } else if constexpr (std::is_same_v<T, char>) {
        if (text.size() != 1) {
            Fail(text, "character");
        }
        return text.front();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ToInteger<std::underlying_type_t<T>>(text));
    } else if constexpr (std::is_integral_v<T>) {
        return ToInteger<T>(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double value = ToDouble(text);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<T>::max()) {
            Fail(text, "number of this size");
        }
        return static_cast<T>(value);
    } else {
        static_assert(sizeof(T) == 0, "no conversion from a settings text to this type");
    }
}

} // namespace IniConversion
