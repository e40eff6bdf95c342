#include "game/shell/scene/GameServices.h"

#include "engine/core/Object.h"
#include "game/data/embedded/GameBackendServices.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/shell/hub/GameManager.h"

void ConfigureGameServices(GameManager& hub, const GameLaunchOptions& options) {
    // On the hub's object, so they live as long as the game scene and go with it.
    engine::Object* host = hub.object();
    auto* prefs = host->AddComponent<PlayerPrefsManager>();
    EmbeddedBackend::Options embedded = EmbeddedBackend::DefaultOptions();
    if (!options.serverContent.empty()) {
        embedded.contentFolder = options.serverContent;
    }
    auto* backend = GameBackendServices::AddTo(host, options.serverUrl, *prefs, embedded);
    auto* analytics = host->AddComponent<AnalyticsManager>(ApplicationSettings::DeviceId());
    // Usage events go out in the session of the latest login.
    backend->playFab().SetSessionListener([analytics, url = backend->backendUrl()](const std::string& token) {
        analytics->SetBackend(url, token);
    });
    hub.analyticsManager = analytics;
    hub.playerPrefsManager = prefs;
    hub.playFabManager = &backend->playFab();
    hub.sessionDataManager = &backend->sessionDataManager();
}
