/*
 * Queues named events, keeps a copy on disk and posts them in batches. Registering, Update and a
 * delivered batch all lead to Flush, which sends only when there is a client, nothing in flight
 * and something queued. Every event gets a rising sequence number, and an answer removes events up
 * to the number its batch ended with, so the queue may change while a request is out. Failures
 * keep the events and set a time before which Update does not send.
 */
#include "game/data/prefs/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

constexpr const char* QUEUE_FILE = "analytics-queue.json";
constexpr std::chrono::seconds FIRST_RETRY{2};
constexpr std::chrono::seconds LAST_RETRY{60};

// Both parts come from one reading of the clock, so the milliseconds belong to the second shown.
// strftime has no fraction, so it is appended, padded to three digits: 42 ms gives ".042Z".
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

nlohmann::json ToJson(const AnalyticsManager::QueuedEvent& e, const std::string& installId) {
    return {{"name", e.name}, {"attributes", {{"DeviceId", installId}}}, {"at", e.at}};
}

// Statuses that sending the same batch again would not change. Others outside 2xx, such as 401 or
// 503, keep the events for a retry.
bool Refused(int status) {
    return status == 400 || status == 413 || status == 422;
}

} // namespace

std::string AnalyticsManager::InstallIdOf(std::string_view deviceId) {
    // The static runs sodium_init once, on the first call, before the library is used.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    const std::string text = "halvane-install-id:" + std::string(deviceId);
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // 32 digest bytes give 64 hex digits, and sodium_bin2hex also writes a closing NUL, hence the
    // extra byte that the returned string leaves out.
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data(), crypto_hash_sha256_BYTES * 2);
}

AnalyticsManager::AnalyticsManager(std::string deviceId, std::filesystem::path dataFolder,
                                   std::shared_ptr<engine::Dispatcher> dispatcher, std::size_t maxQueued)
    : installId(InstallIdOf(deviceId)), file(std::move(dataFolder) / QUEUE_FILE),
      dispatcher(std::move(dispatcher)), limit(std::max<std::size_t>(1, maxQueued)) {
    Load();
}

AnalyticsManager::~AnalyticsManager() {
    http.reset(); // no answer may arrive while the rest goes
}

void AnalyticsManager::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    const auto text = engine::ReadWholeFile(file);
    // With exceptions off, broken JSON yields a discarded value, which is no object and so takes
    // the same way out as a file that could not be read.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array()) {
        engine::SetFileAside(file);
        engine::LogWarning(
            "Analytics: the saved event queue is not readable; it is set aside and the queue starts "
            "empty");
        return;
    }
    for (const nlohmann::json& e : doc["events"]) {
        // A missing field falls back to null, which is no string, so one damaged entry is skipped
        // without losing the others.
        const bool usable = e.is_object() && e.value("name", nlohmann::json()).is_string() &&
                            e.value("at", nlohmann::json()).is_string();
        if (!usable) {
            continue;
        }
        // An older run saved the device id with each event; what goes out names the install.
        queue.push_back({nextSeq++, e["name"].get<std::string>(), e["at"].get<std::string>()});
    }
    // The file may hold more than this run's limit. With 1000 usable events saved and a limit of
    // 200, the first 800 go and numbers 801 to 1000 stay.
    while (queue.size() > limit) {
        queue.pop_front();
    }
}

// Sequence numbers are not saved; Load hands out new ones from 1.
void AnalyticsManager::Save() {
    nlohmann::json events = nlohmann::json::array();
    for (const QueuedEvent& e : queue) {
        events.push_back(ToJson(e, installId));
    }
    const nlohmann::json doc = {{"format", 1}, {"events", std::move(events)}};
    // The replace handler matters because dump throws on invalid UTF-8 by default, and an event
    // name may hold any bytes.
    writer.Write(file, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void AnalyticsManager::WaitForSave() {
    writer.Flush();
}

void AnalyticsManager::RegisterAnalytics(std::string_view eventName) {
    RegisterCustomAnalytics(eventName);
}

void AnalyticsManager::RegisterCustomAnalytics(std::string_view eventName) {
    // The backend refuses a whole batch over one bad name, so such a name never enters the queue.
    if (eventName.empty() || eventName.size() > MAX_NAME_LENGTH) {
        engine::LogWarning("Analytics: an event needs a name of 1 to " + std::to_string(MAX_NAME_LENGTH) +
                           " characters; '" + std::string(eventName.substr(0, MAX_NAME_LENGTH)) +
                           "...' is not sent");
        return;
    }
    queue.push_back({nextSeq++, std::string(eventName), UtcNow()});
    // This may drop events of the batch in flight. OnSent matches by sequence number rather than
    // by count, so no unsent event is removed in their place.
    while (queue.size() > limit) {
        queue.pop_front();
    }
    Save();
    // Update rather than Flush, so that registering events during an outage respects the retry
    // pause.
    Update();
}

void AnalyticsManager::SetBackend(std::string url, std::string sessionToken) {
    token = std::move(sessionToken);
    // With an unchanged URL the client and its request in flight stay, and only the token for
    // later requests changes.
    if (url != baseUrl) {
        // Replacing the client drops its request in flight without an answer; those events are
        // still queued and go out again.
        http.reset();
        // The dropped request will not call back, so without this isSending would stay true and
        // block all further sends.
        inFlightUpTo = 0;
        baseUrl = std::move(url);
        if (!baseUrl.empty()) {
            http = std::make_unique<engine::HttpClient>(baseUrl, dispatcher, 1);
        }
    }
    // The clock's epoch lies in the past, so the pause counts as over.
    retryAt = {};
    Update();
}

void AnalyticsManager::SetSessionToken(std::string sessionToken) {
    token = std::move(sessionToken);
    retryAt = {};
}

void AnalyticsManager::Update() {
    if (std::chrono::steady_clock::now() >= retryAt) {
        Flush();
    }
}

bool AnalyticsManager::Flush() {
    if (!http || isSending() || queue.empty()) {
        return false;
    }
    Send();
    return true;
}

void AnalyticsManager::Send() {
    const std::size_t count = std::min(BATCH, queue.size());
    nlohmann::json events = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(ToJson(queue[i], installId));
    }
    engine::HttpHeaders headers;
    if (!token.empty()) {
        headers.emplace_back("Authorization", "Bearer " + token);
    }
    // Numbers start at 1, so this is never 0, the value that means nothing is in flight. It is set
    // before the request goes out, which keeps a second send from starting.
    const std::uint64_t upTo = queue[count - 1].seq;
    inFlightUpTo = upTo;
    http->Send(
        engine::HttpRequest::Json("POST", "/v1/events", {{"events", std::move(events)}}, std::move(headers)),
        [this, upTo](const engine::HttpResponse& r) { OnSent(upTo, r.status); },
        [this](const engine::HttpError&) { OnFailed(); });
}

void AnalyticsManager::OnSent(std::uint64_t upTo, int status) {
    inFlightUpTo = 0;
    const bool delivered = status >= 200 && status < 300;
    if (!delivered && !Refused(status)) {
        OnFailed();
        return;
    }
    const auto before = queue.size();
    // With events 1 to 120 queued and a batch up to 50, this leaves 51 to 120, and the Flush below
    // sends the next 50 at once. A refused batch is removed the same way.
    std::erase_if(queue, [&](const QueuedEvent& e) { return e.seq <= upTo; });
    if (!delivered) {
        engine::LogWarning("Analytics: the backend refused " + std::to_string(before - queue.size()) +
                           " events (status " + std::to_string(status) + "); they are dropped");
    }
    backoff = std::chrono::seconds(0);
    Save();
    Flush();
}

void AnalyticsManager::OnFailed() {
    inFlightUpTo = 0;
    // Doubling from 0 is lifted to 2 seconds, then come 4, 8, 16, 32 and 60, where it stays until
    // a batch is delivered or refused.
    backoff = std::clamp(backoff * 2, FIRST_RETRY, LAST_RETRY);
    retryAt = std::chrono::steady_clock::now() + backoff;
}
