#include "server/http/HttpServer.h"

#include "server/http/HttpStatus.h"
#include "server/http/JsonFields.h"
#include "server/store/StoreError.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace server {

namespace {

void WriteError(httplib::Response& response, const ApiError& error) {
    response.status = HttpStatusFor(error.code);
    if (error.retryAfterSeconds > 0)
        response.set_header("Retry-After", std::to_string(error.retryAfterSeconds));
    response.set_content(JsonText(ErrorBody(error)), "application/json");
}

// The error httplib itself decided on (no route, body too large, bad request line), in our shape.
ApiError EdgeError(int status) {
    switch (status) {
    case 404:
        return {ErrorCode::NotFound, "No such route", {}, 0};
    case 405:
        return {ErrorCode::NotFound, "No such route for this method", {}, 0};
    case 413:
        return {ErrorCode::RequestTooLarge, "The request body is larger than the server accepts", {}, 0};
    case 400:
        // A bad request line or header, and also a POST or PUT without Content-Length (curl -X POST
        // without -d): its body is read up to the end of the connection, and the read times out.
        return InvalidField(
            "Request",
            "The request is not valid HTTP (a POST or PUT without a body needs Content-Length: 0).");
    default:
        return {ErrorCode::InternalError, "The request could not be served", {}, 0};
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The address the nearest proxy saw: the last entry of the last X-Forwarded-For header. The
// entries before it were written by the client or by proxies we do not know.
std::string ForwardedClient(const httplib::Request& request) {
    const auto count = request.get_header_value_count("X-Forwarded-For");
    if (count == 0)
        return {};
    const std::string last = request.get_header_value("X-Forwarded-For", count - 1);
    const auto comma = last.rfind(',');
    return std::string(Trimmed(comma == std::string::npos ? std::string_view(last)
                                                          : std::string_view(last).substr(comma + 1)));
}

std::string ClientAddress(const httplib::Request& request, const std::vector<std::string>& trusted) {
    if (std::find(trusted.begin(), trusted.end(), request.remote_addr) == trusted.end())
        return request.remote_addr;
    auto forwarded = ForwardedClient(request);
    return forwarded.empty() ? request.remote_addr : forwarded;
}

HttpRequest ReadRequest(const httplib::Request& request, const std::vector<std::string>& trustedProxies) {
    HttpRequest in;
    in.body = request.body;
    in.clientAddress = ClientAddress(request, trustedProxies);
    if (request.matches.size() > 1)
        in.pathParameter = request.matches[1];
    const auto authorization = request.get_header_value("Authorization");
    constexpr std::string_view BEARER = "Bearer ";
    if (authorization.size() > BEARER.size() && authorization.compare(0, BEARER.size(), BEARER) == 0) {
        in.bearerToken = authorization.substr(BEARER.size());
    }
    in.hasIdempotencyKey = request.has_header("Idempotency-Key");
    in.idempotencyKey = request.get_header_value("Idempotency-Key");
    return in;
}

} // namespace

Reply Reply::Json(const nlohmann::json& body) {
    return Reply{200, JsonText(body), "application/json"};
}
Reply Reply::NoContent() {
    return Reply{204, "", ""};
}
Reply Reply::Text(std::string body, std::string contentType) {
    return Reply{200, std::move(body), std::move(contentType)};
}

namespace {

std::unique_ptr<httplib::Server> MakeServer(const HttpOptions& options) {
    if (options.tlsCertificateFile.empty() && options.tlsPrivateKeyFile.empty()) {
        return std::make_unique<httplib::Server>();
    }
    if (options.tlsCertificateFile.empty() || options.tlsPrivateKeyFile.empty()) {
        throw std::runtime_error("TLS needs both a certificate file and a private key file");
    }
    auto tls = std::make_unique<httplib::SSLServer>(options.tlsCertificateFile.c_str(),
                                                    options.tlsPrivateKeyFile.c_str());
    if (!tls->is_valid()) {
        throw std::runtime_error("cannot use the TLS certificate " + options.tlsCertificateFile +
                                 " with its private key");
    }
    return tls;
}

} // namespace

HttpServer::HttpServer(HttpOptions options, Metrics& metrics)
    : options(std::move(options)), metrics(metrics), http(MakeServer(this->options)) {
    const int threads = this->options.threads < 1 ? 1 : this->options.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http->set_payload_max_length(this->options.maxBodyBytes);
    http->set_read_timeout(this->options.readTimeoutSeconds, 0);
    http->set_write_timeout(this->options.writeTimeoutSeconds, 0);
    http->set_keep_alive_timeout(this->options.keepAliveSeconds);
    http->set_keep_alive_max_count(this->options.keepAliveRequests);
    // Headers and body go out as separate writes; without this each answer waits on the
    // client's delayed ACK (about 40 ms on Linux).
    http->set_tcp_nodelay(true);
    http->set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket = socket;
    });
    http->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& response) {
            // Our routes write their own error bodies; only httplib's own refusals arrive empty.
            if (response.body.empty()) {
                const int status = response.status;
                WriteError(response, EdgeError(status));
                response.status = status;
                // One series for every path no route took, whatever the path was.
                this->metrics.ObserveRequest("(no route)", status, 0);
            }
            return httplib::Server::HandlerResponse::Handled;
        }));
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Route(const std::string& method, const std::string& pattern, const std::string& label,
                       RouteHandler handler) {
    auto serve = [this, label, handler = std::move(handler), method](const httplib::Request& request,
                                                                     httplib::Response& response) {
        const auto started = std::chrono::steady_clock::now();
        try {
            auto reply = handler(ReadRequest(request, options.trustedProxies));
            if (reply.Ok()) {
                response.status = reply.Value().status;
                if (reply.Value().status != 204)
                    response.set_content(reply.Value().body, reply.Value().contentType);
            } else {
                WriteError(response, reply.Error());
            }
        } catch (const StoreError& failure) {
            spdlog::error("{} {}: database failure: {}", method, label, failure.what());
            WriteError(response,
                       {ErrorCode::ServiceUnavailable, "The database is not available; try again", {}, 0});
        } catch (const std::exception& failure) {
            spdlog::error("{} {}: {}", method, label, failure.what());
            WriteError(response, {ErrorCode::InternalError, "The server failed to answer", {}, 0});
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        metrics.ObserveRequest(label, response.status, seconds);
        spdlog::debug("{} {} {} {:.1f}ms", method, label, response.status, seconds * 1000);
    };
    if (method == "GET") {
        http->Get(pattern, serve);
    } else if (method == "POST") {
        http->Post(pattern, serve);
    } else if (method == "PUT") {
        http->Put(pattern, serve);
    } else {
        throw std::invalid_argument("unsupported method " + method);
    }
}

int HttpServer::Start() {
    errno = 0;
    port = options.port == 0 ? http->bind_to_any_port(options.host)
                             : (http->bind_to_port(options.host, options.port) ? options.port : -1);
    if (port <= 0) {
        // bind's own reason is still in errno: "Address already in use", "Cannot assign requested address".
        const int why = errno;
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port) +
                                 (why != 0 ? std::string(": ") + std::strerror(why) : std::string()));
    }
    // httplib listens with a backlog of 5: a burst of new connections would see dropped
    // handshakes and one-second retries. Listening again on the bound socket only enlarges it.
    if (listeningSocket >= 0)
        ::listen(listeningSocket, SOMAXCONN);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    serving = std::thread([this, ended] {
        http->listen_after_bind();
        *ended = true;
    });
    // A serving loop that ends at once (the socket failed) must not leave Start waiting forever.
    while (!http->is_running() && !*ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http->is_running()) {
        serving.join();
        throw std::runtime_error("cannot serve on " + options.host + ":" + std::to_string(port));
    }
    spdlog::info("listening on {}:{}", options.host, port);
    return port;
}

void HttpServer::Stop() {
    if (!serving.joinable())
        return;
    http->stop();
    // listen_after_bind returns once the thread pool has finished the requests in flight.
    serving.join();
    spdlog::info("stopped listening on {}:{}", options.host, port);
}

} // namespace server
