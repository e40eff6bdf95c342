#include "game/shell/scene/GameServices.h"

#include "game/shell/hub/GameManager.h"

void ConfigureGameServices(GameManager& hub, const GameLaunchOptions& options) {
    // No services yet: the screens run on their own, without a backend.
}
