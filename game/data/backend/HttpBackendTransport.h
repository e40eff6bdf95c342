#pragma once
// The backend transport of the game: the engine's HTTP client, whose answers arrive on the main
// thread through the world's dispatcher.
//
//   Halvane::HttpBackendTransport transport("http://127.0.0.1:43117");
//   Halvane::PlayFabManager playFab(transport, &credentials, device);

#include "game/data/backend/BackendTransport.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {
class Dispatcher;
class DispatchTimer;
class HttpClient;
} // namespace engine

namespace Halvane {

class HttpBackendTransport : public BackendTransport {
public:
    // `baseUrl` without the "/v1" of the paths: "http://127.0.0.1:43117" or "https://host/game".
    // A dispatcher of nullptr means the current World's. `timeout` bounds each of connecting,
    // sending and waiting for the answer; tests of late answers shorten it.
    explicit HttpBackendTransport(std::string baseUrl,
                                  std::shared_ptr<engine::Dispatcher> dispatcher = nullptr,
                                  std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
    ~HttpBackendTransport() override;

    // The slowest answer the backend may rightly take is a write waiting out its database's 5 s
    // busy timeout, so 10 s only cuts calls that are lost; a call that changes something is tried
    // again with its key after that, so a longer wait would only keep the player waiting longer.
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};

    // No answer at all (refused, timed out, broken) arrives as a transport failure.
    void Send(BackendRequest request, Completion onDone) override;
    void After(std::chrono::milliseconds pause, std::function<void()> job) override;

    const std::string& baseUrl() const;

private:
    std::chrono::milliseconds timeout;
    // Before the client, so the client goes first: no answer can ask for a retry on a gone timer.
    std::unique_ptr<engine::DispatchTimer> timer;
    std::unique_ptr<engine::HttpClient> http;
};

} // namespace Halvane
