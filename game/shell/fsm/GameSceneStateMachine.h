#pragma once
// The state machine type of the game scene, shared by the scene component that drives it and the
// controllers that ask it for screen changes (GameManager::_gameState->ChangeState(...)).

#include "engine/fsm/StateMachine.h"
#include "game/shell/fsm/GameSpecificGameSceneFSMState.h"

using GameSceneStateMachine = engine::StateMachine<GameSpecificGameSceneFSMState>;
