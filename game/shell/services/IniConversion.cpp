#include "game/shell/services/IniConversion.h"

#include <cctype>

namespace IniConversion {

bool ToBool(std::string_view text) {
    const std::string_view t = Trim(text);
    const auto equalsIgnoringCase = [&](std::string_view word) {
        if (t.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    Fail(text, "truth value");
}

// The settings file is the same on every machine, so numbers are read with "." as the decimal
// point whatever the locale of the process.
double ToDouble(std::string_view text) {
    const std::string_view t = Trim(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && t.front() == '+') ||
        error != std::errc() || end != digits.data() + digits.size()) {
        Fail(text, "number");
    }
    return value;
}

} // namespace IniConversion
