#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET"; // GET, POST, PUT, DELETE
    // From the client's base URL on: "/v1/auth/device".
    std::string path;
    // Authorization, Idempotency-Key, ... Values are never logged.
    HttpHeaders headers = {};
    std::optional<std::string> body = std::nullopt;
    std::string contentType = "application/json";
    // Each of connecting, sending and waiting for the answer may take this long.
    std::chrono::milliseconds timeout{10000};

    static HttpRequest Json(std::string method, std::string path, const nlohmann::json& body,
                            HttpHeaders headers = {});
};

// Any HTTP answer, whatever its status.
struct HttpResponse {
    int status = 0;
    std::string body = {};
    HttpHeaders headers = {};

    bool ok() const { return status >= 200 && status < 300; }
    // The first header of that name (names compare without case), or nothing.
    std::optional<std::string> Header(std::string_view name) const;
    // The body as JSON; nothing when it is empty or not JSON.
    std::optional<nlohmann::json> Json() const;
};

// No HTTP answer arrived: the server could not be reached, the connection broke or timed out,
// or the URL is unusable. The code and name are those of the backend's error record.
struct HttpError {
    static constexpr int TRANSPORT = 2;
    int code = TRANSPORT;
    std::string error = "ConnectionError";
    std::string message = {};
};

} // namespace engine
