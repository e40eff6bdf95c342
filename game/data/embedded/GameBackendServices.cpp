/*
 * Builds the chain from backend to session data in dependency order and takes it down in reverse.
 * The server address decides the first link: an empty one starts an embedded backend, any other is
 * used as a remote one, and a ready transport can be handed in instead. Both constructors end in
 * CreateClient, which also publishes the instance for Current. RunScriptCommand then acts on the
 * stored login or on the embedded backend.
 */
#include "game/data/embedded/GameBackendServices.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/backend/DeviceInfo.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/BaseEnums.h"
#include "game/shell/services/ApplicationSettings.h"

namespace {

// An address the HTTP client refuses at once, so requests fail as connection errors.
constexpr const char* NO_BACKEND = "unavailable://embedded-backend";

} // namespace

GameBackendServices* GameBackendServices::AddTo(engine::Object* host, const std::string& serverUrl,
                                                PlayerPrefsManager& playerPrefsManager,
                                                EmbeddedBackend::Options embeddedOptions) {
    return host->AddComponent<GameBackendServices>(serverUrl, playerPrefsManager, embeddedOptions);
}

GameBackendServices::GameBackendServices(const std::string& serverUrl, PlayerPrefsManager& playerPrefsManager,
                                         const EmbeddedBackend::Options& embeddedOptions)
    : playerPrefsManager(playerPrefsManager) {
    if (serverUrl.empty()) {
        embedded = EmbeddedBackend::Start(embeddedOptions);
        // When the start failed, embedded stays null, so the backend script commands answer that
        // there is none.
        url = embedded ? embedded->url() : NO_BACKEND;
    } else {
        url = serverUrl;
        while (!url.empty() && url.back() == '/') {
            url.pop_back();
        }
    }
    transport = std::make_unique<Halvane::HttpBackendTransport>(url);
    CreateClient(playerPrefsManager);
}

GameBackendServices* GameBackendServices::AddTo(engine::Object* host,
                                                std::unique_ptr<Halvane::BackendTransport> transport,
                                                PlayerPrefsManager& playerPrefsManager) {
    return host->AddComponent<GameBackendServices>(std::move(transport), playerPrefsManager);
}

GameBackendServices::GameBackendServices(std::unique_ptr<Halvane::BackendTransport> givenTransport,
                                         PlayerPrefsManager& playerPrefsManager)
    : playerPrefsManager(playerPrefsManager), url("canned://"), transport(std::move(givenTransport)) {
    // The url given above is only a label for messages and backendUrl; requests go through the
    // given transport.
    CreateClient(playerPrefsManager);
}

// Needs transport to be set. Each object is built on a reference to an earlier one, so the order
// here is fixed, and the destructor undoes it backwards. current comes last, so Current does not
// hand out an instance without its client.
void GameBackendServices::CreateClient(PlayerPrefsManager& playerPrefsManager) {
    playFabManager = std::make_unique<Halvane::PlayFabManager>(
        *transport, &playerPrefsManager.credentials(),
        Halvane::DeviceInfo::FromPlatform(ApplicationSettings::DeviceId()));
    session = std::make_unique<SessionData>(*playFabManager, playerPrefsManager);
    sessionManager = std::make_unique<Halvane::SessionDataManager>(*session, playerPrefsManager);
    current = this;
}

GameBackendServices::~GameBackendServices() {
    // A newer instance may have taken over current; destroying the older one must not clear it.
    if (current == this) {
        current = nullptr;
    }
    // The client first, so nothing in flight outlives it, then the backend it talks to.
    sessionManager.reset();
    session.reset();
    playFabManager.reset();
    transport.reset();
    embedded.reset();
}

std::string GameBackendServices::RunScriptCommand(const std::string& command) {
    // The two forget commands touch only the stored preferences, so they come before the check for
    // an embedded backend and work against a remote one too.
    if (command == "forget-login") {
        for (std::string_view key : {BaseEnums::GameSettings::HasLoggedIn, BaseEnums::User::Email,
                                     BaseEnums::User::Password, BaseEnums::User::AppleTokenId}) {
            playerPrefsManager.DeleteKey(key);
        }
        return {};
    }
    if (command == "forget-password") {
        playerPrefsManager.DeleteKey(BaseEnums::User::Password);
        return {};
    }
    if (command != "backend stop" && command != "backend start" &&
        command != "backend next-leaderboard-period") {
        return "unknown game command '" + command +
               "' (known: backend stop, backend start, backend next-leaderboard-period, forget-login, "
               "forget-password)";
    }
    if (!embedded) {
        // Cuts off the 8 characters of "backend ", so "backend stop" reads "stop"; the check above
        // let through only commands with that prefix.
        return "no embedded backend to " + command.substr(8) + " (the game plays against " + url + ")";
    }
    if (command == "backend stop") {
        // The object itself stays, and with it the port and clock offset that "backend start"
        // needs.
        embedded->Stop();
        return {};
    }
    if (command == "backend next-leaderboard-period") {
        return embedded->SkipToNextLeaderboardPeriod() ? std::string() : "the embedded backend is stopped";
    }
    // Restart stops a running server first, so a repeated "backend start" must end here to leave
    // it undisturbed.
    if (embedded->running()) {
        return {};
    }
    return embedded->Restart() ? std::string() : "the embedded backend did not start again (see the log)";
}
