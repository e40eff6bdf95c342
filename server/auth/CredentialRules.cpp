/*
 * Decides which e-mail addresses, passwords and display names are accepted, by scanning bytes
 * without allocating. The address check splits at the last "@" and hands each half to small
 * grammar checks; passwords and names both go through CharacterCount, so their limits apply to
 * characters and broken UTF-8 is refused.
 */
#include "server/auth/CredentialRules.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace server {

namespace {

bool IsAtext(unsigned char c) {
    // strchr also finds the terminating zero, so without the c != 0 test a NUL byte would pass.
    return std::isalnum(c) || (c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr);
}

bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '.') {
            // i is at least 1 here, because a leading dot was refused above.
            if (text[i - 1] == '.')
                return false;
        } else if (!IsAtext(c)) {
            return false;
        }
    }
    return true;
}

bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // For the four characters "a\" the backslash is at i = 2, and 2 + 2 >= 4 refuses it.
            if (i + 2 >= text.size())
                return false; // the backslash would escape the closing quote
            // Stepping i past the escaped character keeps an escaped quote or backslash from being
            // judged as a bare one below.
            const auto escaped = static_cast<unsigned char>(text[++i]);
            if (!((escaped >= 33 && escaped <= 126) || escaped == ' ' || escaped == '\t'))
                return false;
        } else if (!(c == 33 || (c >= 35 && c <= 91) || (c >= 93 && c <= 126) || c == ' ' || c == '\t')) {
            return false;
        }
    }
    return true;
}

bool IsDomainLiteral(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']')
        return false;
    return std::all_of(text.begin() + 1, text.end() - 1, [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return (c >= 33 && c <= 90) || (c >= 94 && c <= 126);
    });
}

} // namespace

bool IsValidEmailAddress(std::string_view address) {
    if (address.size() > MAX_EMAIL_LENGTH)
        return false;
    // A quoted local part may itself hold "@", so the domain starts after the last one.
    const auto at = address.rfind('@');
    if (at == std::string_view::npos)
        return false;
    const auto local = address.substr(0, at);
    const auto domain = address.substr(at + 1);
    if (local.size() > 64)
        return false;
    // Empty halves need no test of their own, since all three checks refuse empty text. A domain
    // without a dot passes, so user@localhost is valid.
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

std::string NormalizedEmail(std::string_view address) {
    std::string normal(address);
    // tolower is undefined for negative values, hence the cast to unsigned char first.
    for (auto& c : normal)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normal;
}

std::optional<std::size_t> CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so "é" (C3 A9) takes two
        // bytes and counts once. A stray continuation byte gets length 0 and is refused.
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        }
        // Overlong two-byte forms and UTF-16 surrogates are not characters.
        if (length == 2 && c < 0xC2)
            return std::nullopt;
        // ED A0 would start U+D800, the first surrogate.
        if (length == 3 && c == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0)
            return std::nullopt;
        i += length;
    }
    return count;
}

bool IsValidPassword(std::string_view password) {
    // Six "é" are 12 bytes but 6 characters, so they are long enough.
    const auto count = CharacterCount(password);
    return count && *count >= MIN_PASSWORD_LENGTH && *count <= MAX_PASSWORD_LENGTH;
}

bool IsValidDisplayName(std::string_view name) {
    const auto count = CharacterCount(name);
    if (!count || *count < 1 || *count > MAX_DISPLAY_NAME_LENGTH)
        return false;
    bool visible = false;
    // Looking at single bytes is enough: those of multi-byte characters are 0x80 or above and
    // cannot be mistaken for control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F)
            return false;
        if (c != ' ')
            visible = true;
    }
    return visible;
}

} // namespace server
