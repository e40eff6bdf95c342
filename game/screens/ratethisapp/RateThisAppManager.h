#pragma once
// The controller of the one-time rate prompt: "rate now" opens the game's store page and leaves
// the prompt on screen (the player comes back to it from the store); "later", like the back key,
// returns home.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::RateThisAppManager : public engine::Component {
public:
    void Init();
    void Dispose();
    void RateApp();

private:
    void AttachEvents(bool attach);
};
