#pragma once
// Text helpers every screen shares.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Utils::String {

// A whole number with its thousands grouped by the separator of the game's language: "." when the
// language is "IT", "," otherwise (1234567 -> "1.234.567" / "1,234,567"). The language is read
// from ApplicationSettings on every call, so it always matches the texts around the number.
std::string GetDottedNumber(std::int64_t number);
// The same with the language given, for callers that already hold it.
std::string GetDottedNumber(std::int64_t number, std::string_view applicationLanguage);

// The text with each numbered placeholder "{0}", "{1}", ... replaced by the value of that index,
// as the backend's texts carry them ("Win {0} story battles"). A placeholder without a value, and
// any other brace, stays as it stands, so a text and its values that disagree still read.
std::string Format(std::string_view text, const std::vector<std::string>& values);

// True when the text is one mail address in the addr-spec form of RFC 5322 (local-part "@" domain,
// each a dot-atom, a quoted local part or a bracketed domain literal); false for anything else,
// the empty text included.
bool IsValidEmail(std::string_view email);

} // namespace Halvane::Utils::String
