#pragma once
// The controller of the loading screen. For now it opens the home screen after a short pause; the
// chain of backend calls that fills the session data comes with the loading sequence.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::SetupManager : public engine::Component {
public:
    void Init();
    void Dispose();
};
