#pragma once
// The scene state machine of the game scene: one state per screen. Entering a state opens its
// view (InitPanel), leaving it closes the view (DisposePanel); leaving the loading state also
// opens the top menu strip. On its first frame the machine enters Login.
//
// Set `panelsManager` and `gameManager` before the component is created (build the scene with
// its objects inactive, wire them, then activate): creation binds the states and calls
// GameManager::Init, which creates the controllers.

#include "game/shell/fsm/BaseFSM.h"
#include "game/shell/fsm/GameSpecificGameSceneFSMState.h"

class GameManager;
namespace Halvane {
class PanelsManager;
} // namespace Halvane

class GameSpecificGameSceneFSM : public GameFSM<GameSpecificGameSceneFSMState> {
public:
    GameSpecificGameSceneFSM();

    Halvane::PanelsManager* panelsManager = nullptr;
    GameManager* gameManager = nullptr;

    void Awake() override;

protected:
    GameSpecificGameSceneFSMState startingState() const override {
        return GameSpecificGameSceneFSMState::Login;
    }

private:
    void BindScreenStates();
};
