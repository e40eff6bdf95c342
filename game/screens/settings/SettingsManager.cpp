#include "game/screens/settings/SettingsManager.h"

#include "game/screens/settings/UISettingsPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::SettingsManager::Init() {
    AttachEvents(true);
}

void GameManager::SettingsManager::Dispose() {
    AttachEvents(false);
}

void GameManager::SettingsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->SettingsPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [] { _gameState->ChangeState(State::Home); });
}
