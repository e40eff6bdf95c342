#pragma once
// The one seam between the backend client and the network, and the clock of its retries. The
// engine's HTTP client implements it for the game (HttpBackendTransport); tests implement it with
// canned answers.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvane {

struct BackendRequest {
    std::string method;              // "GET", "POST", "PUT"
    std::string path;                // from the base URL, e.g. "/v1/auth/device"
    std::optional<std::string> body; // JSON text
    // Authorization among them: an implementation must never log header values.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct BackendResponse {
    // True when no HTTP answer arrived; then status and body are meaningless.
    bool transportFailed = false;
    std::string transportMessage;
    int status = 0;
    std::string body;
};

class BackendTransport {
public:
    using Completion = std::function<void(BackendResponse)>;
    virtual ~BackendTransport() = default;
    // Returns at once. `onDone` runs exactly once, later, on the main thread.
    virtual void Send(BackendRequest request, Completion onDone) = 0;
    // Runs `job` later on the main thread, once `pause` of wall-clock time has passed: the wait
    // before a call is tried again. A transport whose answers are canned may run it at once (the
    // default), inside the completion that asked for it.
    virtual void After(std::chrono::milliseconds pause, std::function<void()> job) {
        (void)pause;
        job();
    }
};

} // namespace Halvane
