#pragma once
// What the server accepts as an e-mail address, a password and a display name.

#include <optional>
#include <string>
#include <string_view>

namespace server {

constexpr std::size_t MIN_PASSWORD_LENGTH = 6;
constexpr std::size_t MAX_PASSWORD_LENGTH = 100;
constexpr std::size_t MAX_EMAIL_LENGTH = 254; // what SMTP can carry (RFC 5321)
constexpr std::size_t MAX_DISPLAY_NAME_LENGTH = 25;

// RFC 5322 addr-spec: a dot-atom or quoted-string local part, "@", a dot-atom or bracketed
// domain literal; no comments or folding white space, no obsolete forms, ASCII only; the local
// part at most 64 characters and the whole at most 254.
bool IsValidEmailAddress(std::string_view address);

// The form logins are looked up by: the same mailbox typed with other capitals is one account.
std::string NormalizedEmail(std::string_view address);

// Characters (UTF-8 code points), or nullopt for text that is not valid UTF-8.
std::optional<std::size_t> CharacterCount(std::string_view text);

// 6 to 100 characters of valid UTF-8.
bool IsValidPassword(std::string_view password);

// 1 to 25 characters of valid UTF-8, no control characters, not only white space.
bool IsValidDisplayName(std::string_view name);

} // namespace server
