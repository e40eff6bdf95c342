#include "game/screens/team/TeamManager.h"

#include "game/screens/team/UITeamPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::TeamManager::Init() {
    AttachEvents(true);
}

void GameManager::TeamManager::Dispose() {
    AttachEvents(false);
}

void GameManager::TeamManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->TeamPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
