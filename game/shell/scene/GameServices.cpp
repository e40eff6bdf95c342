#include "game/shell/scene/GameServices.h"

#include "engine/core/Object.h"
#include "game/data/embedded/GameBackendServices.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/shell/hub/GameManager.h"

void ConfigureGameServices(GameManager& hub, const GameLaunchOptions& options) {
    // On the hub's object, so they live as long as the game scene and go with it.
    engine::Object* host = hub.object();
    auto* prefs = host->AddComponent<PlayerPrefsManager>();
    auto* backend = GameBackendServices::AddTo(host, options.serverUrl, *prefs);
    hub.playerPrefsManager = prefs;
    hub.playFabManager = &backend->playFab();
    hub.sessionDataManager = &backend->sessionDataManager();
}
