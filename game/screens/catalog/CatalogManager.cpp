#include "game/screens/catalog/CatalogManager.h"

#include "game/screens/catalog/UICatalogPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::CatalogManager::Init() {
    AttachEvents(true);
}

void GameManager::CatalogManager::Dispose() {
    AttachEvents(false);
}

void GameManager::CatalogManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->CatalogPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
