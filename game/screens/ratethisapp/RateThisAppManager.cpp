#include "game/screens/ratethisapp/RateThisAppManager.h"

#include "game/screens/ratethisapp/UIRateThisAppPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::RateThisAppManager::Init() {
    AttachEvents(true);
}

void GameManager::RateThisAppManager::Dispose() {
    AttachEvents(false);
}

void GameManager::RateThisAppManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->RateThisAppPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnRateAppLater, [] { _gameState->ChangeState(State::Home); });
}
