#include "game/shell/loading/SetupManager.h"

#include "engine/core/Routine.h"

using State = GameSpecificGameSceneFSMState;

namespace {

engine::Routine OpenHomeSoon() {
    co_await engine::WaitForSeconds(0.5);
    GameManager::_gameState->ChangeState(State::Home);
}

} // namespace

void GameManager::SetupManager::Init() {
    StartRoutine(OpenHomeSoon());
}

void GameManager::SetupManager::Dispose() {
    StopAllRoutines();
}
