#pragma once

#include "engine/net/HttpMessages.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Dispatcher;

// Asynchronous HTTP for the game: a request returns at once, runs on one of the client's worker
// threads, and exactly one of its two callbacks runs later on the main thread, through the
// world's Dispatcher (so in the frame loop's RunJobs):
//
//   engine::HttpClient http("http://127.0.0.1:8080", world.sharedDispatcher());
//   http.Send(engine::HttpRequest::Json("POST", "/v1/events", body, {{"Authorization", "Bearer " + token}}),
//             [](const engine::HttpResponse& r) { ... r.status, r.Json() ... },
//             [](const engine::HttpError& e) { ... e.code == 2, e.message ... });
//
// onResponse receives every HTTP answer, error statuses included; onError only the failures that
// left no answer (code 2). Destroying the client (on the main thread) drops queued requests,
// aborts the ones in flight and guarantees that none of their callbacks runs afterwards, so a
// callback may capture the client's owner. Headers, bodies and query texts are never logged.
class HttpClient {
public:
    using ResponseCallback = std::function<void(const HttpResponse&)>;
    using ErrorCallback = std::function<void(const HttpError&)>;

    // baseUrl: "http://host:port" or "https://host[:port]", optionally with a path prefix
    // ("https://api.example.com/game"). A dispatcher of nullptr means the current World's.
    explicit HttpClient(std::string baseUrl, std::shared_ptr<Dispatcher> dispatcher = nullptr,
                        int workers = 2);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Thread-safe. Without a usable base URL or dispatcher, onError still runs (on the main
    // thread when a dispatcher exists, else never) with the reason.
    void Send(HttpRequest request, ResponseCallback onResponse, ErrorCallback onError);

    const std::string& baseUrl() const { return url; }
    // Requests queued or in flight.
    std::size_t pendingCount() const;

private:
    struct Shared;
    std::string url;
    std::shared_ptr<Shared> shared;
};

} // namespace engine
