#pragma once

#include <string>
#include <string_view>

namespace server {

// 256 random bits from the system's secure source, as 43 URL-safe base64 characters. The token
// is handed to the player once and never stored: the database keeps only TokenHash(token).
std::string NewSessionToken();

// SHA-256 of the token as 64 lower-case hex digits.
std::string TokenHash(std::string_view token);

} // namespace server
