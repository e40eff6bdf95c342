#pragma once

#include <string>

namespace server {

// The database address as a log or an error may show it: the password of a user:password@ part
// and the value of every password parameter (?password=..., &sslpassword=...) replaced by ***.
std::string RedactedDatabaseUrl(const std::string& url);
// The text (a driver's reason, which may quote the address's tokens) with every password of the
// address replaced by ***.
std::string WithoutDatabasePasswords(std::string text, const std::string& url);

} // namespace server
