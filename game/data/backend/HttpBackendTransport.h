#pragma once
// The backend transport of the game: the engine's HTTP client, whose answers arrive on the main
// thread through the world's dispatcher.
//
//   Halvane::HttpBackendTransport transport("http://127.0.0.1:43117");
//   Halvane::PlayFabManager playFab(transport, &credentials, device);

#include "game/data/backend/BackendTransport.h"

#include <memory>
#include <string>

namespace engine {
class Dispatcher;
class HttpClient;
} // namespace engine

namespace Halvane {

class HttpBackendTransport : public BackendTransport {
public:
    // `baseUrl` without the "/v1" of the paths: "http://127.0.0.1:43117" or "https://host/game".
    // A dispatcher of nullptr means the current World's.
    explicit HttpBackendTransport(std::string baseUrl,
                                  std::shared_ptr<engine::Dispatcher> dispatcher = nullptr);
    ~HttpBackendTransport() override;

    // No answer at all (refused, timed out, broken) arrives as a transport failure.
    void Send(BackendRequest request, Completion onDone) override;

    const std::string& baseUrl() const;

private:
    std::unique_ptr<engine::HttpClient> http;
};

} // namespace Halvane
