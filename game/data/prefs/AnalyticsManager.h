#pragma once
// Named usage events with the install's id, sent to the game backend in batches.
//
//   AnalyticsManager analytics(deviceId);                  // queue kept in the data folder
//   analytics.RegisterAnalytics("GameStarted");            // returns at once, never fails
//   analytics.SetBackend(baseUrl, sessionToken);           // the backend client, after login
//
// Events wait in a queue of at most maxQueued() (the oldest is dropped first when it is full),
// saved in "analytics-queue.json" off the main thread, so events of a run without network are
// sent by a later one. While a backend is known, the queue goes out as
// POST /v1/events {"events":[{"name","attributes":{"DeviceId"},"at"}]} with the session token
// (the backend knows the player by it), the "DeviceId" being InstallIdOf(device id), never the
// device id itself: that is all a guest login needs, and the backend keeps what events carry.
// At most BATCH events go in one request and one request at a time, off the main thread. A
// failed send is retried after a pause that grows up to a minute; a batch the backend refuses as
// malformed (400, 413, 422) is dropped so it cannot block the queue. Update (every frame, as a
// component) starts sends and retries; Flush starts one at once. Main thread only.

#include "engine/core/Component.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileSystem.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Dispatcher;
class HttpClient;
} // namespace engine

class AnalyticsManager : public engine::Component {
public:
    static constexpr std::size_t DEFAULT_MAX_QUEUED = 1000;
    static constexpr std::size_t BATCH = 50;
    static constexpr std::size_t MAX_NAME_LENGTH = 64;

    struct QueuedEvent {
        std::uint64_t seq;
        std::string name;
        std::string at; // UTC, "2026-12-23T01:02:03.456Z"
    };

    // The SHA-256, as 64 lower-case hex digits, of "halvane-install-id:" and the device id: one id
    // per install that logs no one in. The backend derives the same from an older client's events.
    static std::string InstallIdOf(std::string_view deviceId);

    // dispatcher: where HTTP answers run (nullptr: the current World's).
    explicit AnalyticsManager(std::string deviceId,
                              std::filesystem::path dataFolder = engine::DefaultDataFolder(),
                              std::shared_ptr<engine::Dispatcher> dispatcher = nullptr,
                              std::size_t maxQueued = DEFAULT_MAX_QUEUED);
    ~AnalyticsManager() override;

    void RegisterAnalytics(std::string_view eventName);
    void RegisterCustomAnalytics(std::string_view eventName);

    // An empty base URL stops sending (events keep queueing). The token is never logged.
    void SetBackend(std::string baseUrl, std::string sessionToken);
    void SetSessionToken(std::string sessionToken);

    void Update() override;
    // Starts a send now when one can start (a backend is known, none in flight), ignoring the
    // retry pause. Answers whether a request went out.
    bool Flush();

    const std::deque<QueuedEvent>& queued() const { return queue; }
    std::size_t maxQueued() const { return limit; }
    bool isSending() const { return inFlightUpTo != 0; }
    // Blocks until the queue file matches the queue (tests, shutdown).
    void WaitForSave();

private:
    void Load();
    void Send();
    void Save();
    void OnSent(std::uint64_t upTo, int status);
    void OnFailed();

    std::string installId;
    std::filesystem::path file;
    std::shared_ptr<engine::Dispatcher> dispatcher;
    std::size_t limit;
    std::deque<QueuedEvent> queue;
    std::uint64_t nextSeq = 1;
    std::uint64_t inFlightUpTo = 0;
    std::string baseUrl;
    std::string token;
    // Its callbacks capture this: destroying the client (here, or when the URL changes) makes
    // sure none of them runs afterwards.
    std::unique_ptr<engine::HttpClient> http;
    std::chrono::steady_clock::time_point retryAt{};
    std::chrono::seconds backoff{0};
    engine::BackgroundFileWriter writer;
};

namespace Halvane {
using ::AnalyticsManager;
} // namespace Halvane
