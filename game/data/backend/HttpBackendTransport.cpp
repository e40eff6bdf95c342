/*
 * Carries backend requests over the engine's HTTP client and retry pauses over a dispatch timer,
 * both built on one dispatcher. Send moves each request into the engine's form and turns the
 * engine's answer or error into a single BackendResponse. The status of an answer is passed on
 * without being judged here.
 */
#include "game/data/backend/HttpBackendTransport.h"

#include "engine/core/World.h"
#include "engine/net/DispatchTimer.h"
#include "engine/net/HttpClient.h"

#include <utility>

namespace Halvane {

namespace {

// A given dispatcher wins; without one and without a current World the result stays null.
std::shared_ptr<engine::Dispatcher> OrCurrentWorlds(std::shared_ptr<engine::Dispatcher> dispatcher) {
    if (!dispatcher && engine::World::Current()) {
        return engine::World::Current()->sharedDispatcher();
    }
    return dispatcher;
}

} // namespace

HttpBackendTransport::HttpBackendTransport(std::string baseUrl,
                                           std::shared_ptr<engine::Dispatcher> dispatcher,
                                           std::chrono::milliseconds timeout)
    : timeout(timeout) {
    dispatcher = OrCurrentWorlds(std::move(dispatcher));
    // The timer takes a copy of the pointer, so it must be made before the next line moves the
    // dispatcher away.
    timer = std::make_unique<engine::DispatchTimer>(dispatcher);
    http = std::make_unique<engine::HttpClient>(std::move(baseUrl), std::move(dispatcher));
}

HttpBackendTransport::~HttpBackendTransport() = default;

const std::string& HttpBackendTransport::baseUrl() const {
    return http->baseUrl();
}

void HttpBackendTransport::Send(BackendRequest request, Completion onDone) {
    engine::HttpRequest http;
    http.method = std::move(request.method);
    http.path = std::move(request.path);
    http.body = std::move(request.body);
    http.timeout = timeout;
    for (auto& [name, value] : request.headers) {
        // The client sets the content type itself.
        if (name != "Content-Type") {
            http.headers.emplace_back(std::move(name), std::move(value));
        }
    }
    // Both callbacks share the one completion: exactly one of them runs.
    auto done = std::make_shared<Completion>(std::move(onDone));
    // The local request hides the member of the same name, hence `this->`. An error with an empty
    // message reports its `error` text instead.
    this->http->Send(
        std::move(http),
        [done](const engine::HttpResponse& response) {
            (*done)(BackendResponse{false, {}, response.status, response.body});
        },
        [done](const engine::HttpError& error) {
            (*done)(BackendResponse{true, error.message.empty() ? error.error : error.message, 0, {}});
        });
}

void HttpBackendTransport::After(std::chrono::milliseconds pause, std::function<void()> job) {
    timer->After(pause, std::move(job));
}

} // namespace Halvane
