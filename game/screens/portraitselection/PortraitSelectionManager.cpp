#include "game/screens/portraitselection/PortraitSelectionManager.h"

#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::PortraitSelectionManager::Init() {
    AttachEvents(true);
}

void GameManager::PortraitSelectionManager::Dispose() {
    AttachEvents(false);
}

void GameManager::PortraitSelectionManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->PortraitSelectionPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
