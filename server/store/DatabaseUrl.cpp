#include "server/store/DatabaseUrl.h"

#include <algorithm>

namespace server {

std::string RedactedDatabaseUrl(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return url;
    std::string shown = url;
    // libpq reads user[:password]@ up to the first '/' after the scheme, whatever comes before it.
    const auto hostStart = scheme + 3;
    const auto at = shown.substr(0, shown.find('/', hostStart)).rfind('@');
    if (at != std::string::npos && at > hostStart) {
        const auto colon = shown.find(':', hostStart);
        if (colon < at)
            shown.replace(colon + 1, at - colon - 1, "***");
    }
    // Parameters: name=value pairs after the first '?', split by '&'.
    for (auto start = shown.find('?'); start != std::string::npos; start = shown.find('&', start)) {
        ++start;
        const auto end = std::min(shown.find('&', start), shown.size());
        const auto equals = shown.find('=', start);
        if (equals < end && shown.substr(start, equals - start).find("password") != std::string::npos)
            shown.replace(equals + 1, end - equals - 1, "***");
    }
    return shown;
}

} // namespace server
