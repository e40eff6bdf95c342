#pragma once
// The controller of the Settings screen: wires the view's buttons while the screen is open.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::SettingsManager : public engine::Component {
public:
    void Init();
    void Dispose();

private:
    void AttachEvents(bool attach);
};
