#pragma once
// The controller of the home screen: every destination button is one state change; the back key
// quits while the home screen is current.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::HomeManager : public engine::Component {
public:
    void Init();
    void Dispose();
    // Polls the back key while the state is Home.
    void Update() override;

private:
    void AttachEvents(bool attach);
};
