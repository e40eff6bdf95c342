/*
 * Builds JSON requests and reads answers for the HTTP client, turning malformed text into a
 * replacement or an empty result instead of an exception.
 */
#include "engine/net/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace engine {

HttpRequest HttpRequest::Json(std::string method, std::string path, const nlohmann::json& body,
                              HttpHeaders headers) {
    HttpRequest r;
    r.method = std::move(method);
    r.path = std::move(path);
    r.headers = std::move(headers);
    // Compact output; "replace" swaps invalid UTF-8 for U+FFFD, where the default would throw.
    r.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return r;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    auto same = [&](const std::string& n) {
        // Sizes are compared first because std::equal gets no end for the second range. The casts
        // matter as tolower is undefined for negative values.
        return n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [n, v] : headers) {
        if (same(n)) {
            return v;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> HttpResponse::Json() const {
    // With exceptions off, bad input yields a discarded value, tested below.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace engine
