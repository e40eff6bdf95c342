#include "game/shell/utils/UtilsString.h"

#include "game/shell/services/ApplicationSettings.h"

#include <cstring>

namespace Halvane::Utils::String {

std::string GetDottedNumber(std::int64_t number) {
    return GetDottedNumber(number, ApplicationSettings::ApplicationLanguage());
}

std::string GetDottedNumber(std::int64_t number, std::string_view applicationLanguage) {
    // The magnitude goes through an unsigned value so the most negative number keeps its digits.
    const bool negative = number < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);

    const char separator = applicationLanguage == "IT" ? '.' : ',';
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) {
        out.push_back('-');
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(separator);
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string Format(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t close = i + 1;
            std::size_t index = 0;
            while (close < text.size() && text[close] >= '0' && text[close] <= '9' && close - i <= 3) {
                index = index * 10 + static_cast<std::size_t>(text[close] - '0');
                ++close;
            }
            if (close > i + 1 && close < text.size() && text[close] == '}' && index < values.size()) {
                out += values[index];
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

namespace {

// RFC 5322 section 3.2.3: the printable characters an atom may hold.
bool IsAtext(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// dot-atom-text: 1*atext *("." 1*atext) — no leading, trailing or doubled dot.
bool IsDotAtom(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    bool previousWasDot = true;
    for (char c : text) {
        if (c == '.') {
            if (previousWasDot) {
                return false;
            }
            previousWasDot = true;
        } else if (IsAtext(c)) {
            previousWasDot = false;
        } else {
            return false;
        }
    }
    return !previousWasDot;
}

bool IsWsp(char c) {
    return c == ' ' || c == '\t';
}
bool IsVchar(char c) {
    return c >= 33 && c <= 126;
}

// quoted-string: DQUOTE *([FWS] qcontent) [FWS] DQUOTE, qcontent = qtext / quoted-pair.
// Folding (line breaks) is not accepted in a single-line field.
bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (c == '\\') {
            if (i + 1 >= inner.size() || !(IsVchar(inner[i + 1]) || IsWsp(inner[i + 1]))) {
                return false;
            }
            ++i;
        } else if (c == '"' || !(IsVchar(c) || IsWsp(c))) {
            return false;
        }
    }
    return true;
}

// domain-literal: "[" *dtext "]", dtext = %d33-90 / %d94-126 (spaces allowed as FWS).
bool IsDomainLiteral(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return false;
    }
    for (char c : text.substr(1, text.size() - 2)) {
        const bool dtext = (c >= 33 && c <= 90) || (c >= 94 && c <= 126);
        if (!dtext && !IsWsp(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsValidEmail(std::string_view email) {
    // A quoted local part and a domain literal may both hold an "@"; a dot-atom domain may not.
    // So the separator is the one just before a trailing literal, or else the last one.
    std::size_t at = std::string_view::npos;
    if (!email.empty() && email.back() == ']') {
        const std::size_t open = email.rfind('[');
        if (open != std::string_view::npos && open > 0 && email[open - 1] == '@') {
            at = open - 1;
        }
    } else {
        at = email.rfind('@');
    }
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    const bool localOk = IsDotAtom(local) || IsQuotedString(local);
    const bool domainOk = IsDotAtom(domain) || IsDomainLiteral(domain);
    return localOk && domainOk;
}

} // namespace Halvane::Utils::String
