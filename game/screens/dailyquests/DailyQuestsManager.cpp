#include "game/screens/dailyquests/DailyQuestsManager.h"

#include "game/screens/dailyquests/UIDailyQuestsPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::DailyQuestsManager::Init() {
    AttachEvents(true);
}

void GameManager::DailyQuestsManager::Dispose() {
    AttachEvents(false);
}

void GameManager::DailyQuestsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->DailyQuestsPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [] { _gameState->ChangeState(State::Home); });
}
