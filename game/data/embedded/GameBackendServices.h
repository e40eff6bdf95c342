#pragma once
// The backend side of the game scene's services: the backend (embedded, or remote with
// --server), the backend client and the session data. A component of the hub's object, so it
// lives as long as the game scene and, when the world goes, closes the client before it stops
// the embedded backend.
//
//   auto* prefs = hubObject->AddComponent<PlayerPrefsManager>();
//   auto* backend = GameBackendServices::AddTo(hubObject, options.serverUrl, *prefs);
//   hub.playFabManager = &backend->playFab();
//   hub.sessionDataManager = &backend->sessionDataManager();

#include "engine/core/Component.h"
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/embedded/EmbeddedBackend.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}
class PlayerPrefsManager;

class GameBackendServices : public engine::Component {
public:
    // Starts the embedded backend when `serverUrl` is empty. When it cannot start (logged), the
    // game still runs and every login fails as a connection error.
    static GameBackendServices*
    AddTo(engine::Object* host, const std::string& serverUrl, PlayerPrefsManager& playerPrefsManager,
          EmbeddedBackend::Options embeddedOptions = EmbeddedBackend::DefaultOptions());

    // Over a given transport, with no embedded backend: tests of the screens with canned answers.
    static GameBackendServices* AddTo(engine::Object* host,
                                      std::unique_ptr<Halvane::BackendTransport> transport,
                                      PlayerPrefsManager& playerPrefsManager);

    GameBackendServices(const std::string& serverUrl, PlayerPrefsManager& playerPrefsManager,
                        const EmbeddedBackend::Options& embeddedOptions);
    GameBackendServices(std::unique_ptr<Halvane::BackendTransport> transport,
                        PlayerPrefsManager& playerPrefsManager);
    ~GameBackendServices() override;

    Halvane::PlayFabManager& playFab() { return *playFabManager; }
    SessionData& sessionData() { return *session; }
    Halvane::SessionDataManager& sessionDataManager() { return *sessionManager; }
    // nullptr when playing against a remote backend.
    EmbeddedBackend* embeddedBackend() { return embedded.get(); }
    const std::string& backendUrl() const { return url; }

    // Automation commands of the game, for scripts: "backend stop" and "backend start" take the
    // embedded backend away and bring it back on the same port; "backend next-leaderboard-period"
    // moves the embedded backend's clock to the start of its next leaderboard period (the period
    // a script played in ends when the script says, whatever the wall clock does);
    // "forget-login" removes the stored login (as on a new device, while the accounts stay on the
    // backend); "forget-password" only the stored password, as when the desktop secret store that
    // holds it does not answer. Answers empty when done, else why not.
    std::string RunScriptCommand(const std::string& command);

    // The one instance of the game scene, for the automation hooks; nullptr before it exists.
    static GameBackendServices* Current() { return current; }

private:
    static inline GameBackendServices* current = nullptr;

    void CreateClient(PlayerPrefsManager& playerPrefsManager);

    PlayerPrefsManager& playerPrefsManager;
    std::unique_ptr<EmbeddedBackend> embedded;
    std::string url;
    std::unique_ptr<Halvane::BackendTransport> transport;
    std::unique_ptr<Halvane::PlayFabManager> playFabManager;
    std::unique_ptr<SessionData> session;
    std::unique_ptr<Halvane::SessionDataManager> sessionManager;
};
