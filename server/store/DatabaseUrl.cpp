/*
 * Finds the stretches of a database address that hold passwords, then masks them in the address
 * itself or wherever their text turns up in another message.
 */
#include "server/store/DatabaseUrl.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace server {

namespace {

// Where the address holds a password: offset and length of each, in order.
std::vector<std::pair<std::size_t, std::size_t>> PasswordSpans(const std::string& url) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return spans;
    // libpq reads user[:password]@ up to the first '/' after the scheme, whatever comes before it.
    const auto hostStart = scheme + 3;
    const auto at = url.substr(0, url.find('/', hostStart)).rfind('@');
    auto query = url.find('?');
    if (at != std::string::npos && at > hostStart) {
        const auto colon = url.find(':', hostStart);
        if (colon < at)
            spans.emplace_back(colon + 1, at - colon - 1);
        // A '?' before the '@' belongs to the password, so the parameters are looked for after it.
        query = url.find('?', at);
    }
    // Parameters: name=value pairs after the first '?', split by '&'.
    for (auto start = query; start != std::string::npos; start = url.find('&', start)) {
        ++start;
        const auto end = std::min(url.find('&', start), url.size());
        const auto equals = url.find('=', start);
        if (equals < end && url.substr(start, equals - start).find("password") != std::string::npos)
            spans.emplace_back(equals + 1, end - equals - 1);
    }
    return spans;
}

} // namespace

std::string RedactedDatabaseUrl(const std::string& url) {
    std::string shown = url;
    const auto spans = PasswordSpans(url);
    // Replaced from the back, because *** may differ in length from the password and would shift
    // the offsets after it.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        shown.replace(span->first, span->second, "***");
    return shown;
}

std::string WithoutDatabasePasswords(std::string text, const std::string& url) {
    for (const auto& [offset, length] : PasswordSpans(url)) {
        const auto password = url.substr(offset, length);
        // An empty password would match at every position of the text.
        if (password.empty())
            continue;
        // The search resumes after the inserted ***, or a password of "*" would be found in it
        // forever.
        for (auto found = text.find(password); found != std::string::npos;
             found = text.find(password, found + 3))
            text.replace(found, password.size(), "***");
    }
    return text;
}

} // namespace server
