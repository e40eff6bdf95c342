#pragma once
// The HTTP edge: a cpp-httplib thread-pool server with body limit and timeouts. Routes answer a
// typed Result<Reply>; this class alone turns an ApiError into a status and the error body, turns
// an escaping exception into 500 (503 for a database failure), logs one line per request (method,
// route, status, time — never headers or bodies) and feeds Metrics.
//
//   HttpServer http(options, metrics);
//   http.Route("GET", "/healthz", "/healthz", [](const HttpRequest&) -> Result<Reply> { ... });
//   int port = http.Start();  // bound and serving on its own thread
//   http.Stop();              // stops accepting, finishes the requests in flight

#include "server/auth/ApiError.h"
#include "server/http/Metrics.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 0; // 0: the system picks a free port
    // Each keep-alive connection holds a thread while it is open: size this to the connections.
    int threads = 32;
    std::size_t maxBodyBytes = 64 * 1024;
    int readTimeoutSeconds = 5;
    int writeTimeoutSeconds = 5;
    int keepAliveSeconds = 5;
    int keepAliveRequests = 10000; // per connection, then the client reconnects
    // Both set: serve HTTPS with this PEM certificate (chain) and private key. Both empty: plain
    // HTTP, for loopback or behind a proxy that terminates TLS.
    std::string tlsCertificateFile;
    std::string tlsPrivateKeyFile;
    // Peers (exact addresses, e.g. the load balancer's) whose X-Forwarded-For names the client.
    // From any other peer the header is ignored: anyone can write it.
    std::vector<std::string> trustedProxies;
};

struct HttpRequest {
    std::string body;
    std::string clientAddress; // the peer, or the forwarded client when the peer is a trusted proxy
    std::string pathParameter; // the first (...) group of the route's pattern, if any
    std::string bearerToken;   // from "Authorization: Bearer ..."
    std::string idempotencyKey;
    bool hasIdempotencyKey = false;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static Reply Json(const nlohmann::json& body);
    static Reply NoContent();
    static Reply Text(std::string body, std::string contentType);
};

using RouteHandler = std::function<Result<Reply>(const HttpRequest&)>;

class HttpServer {
public:
    HttpServer(HttpOptions options, Metrics& metrics);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // pattern is a regular expression over the path; label names the route in logs and metrics.
    void Route(const std::string& method, const std::string& pattern, const std::string& label,
               RouteHandler handler);
    // Throws std::runtime_error when the address cannot be bound.
    int Start();
    void Stop();
    int Port() const { return port; }

private:
    HttpOptions options;
    Metrics& metrics;
    std::unique_ptr<httplib::Server> http;
    std::thread serving;
    int port = 0;
    int listeningSocket = -1;
};

} // namespace server
