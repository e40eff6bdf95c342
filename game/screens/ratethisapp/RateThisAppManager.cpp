/*
 * Wires the rate prompt's two buttons: one opens the store page, the other asks the game state for
 * Home. The panel's InitPanel and DisposePanel call Init and Dispose, so the handlers are attached
 * only while the prompt is open.
 */
#include "game/screens/ratethisapp/RateThisAppManager.h"

#include "game/screens/ratethisapp/StorePageOpener.h"
#include "game/screens/ratethisapp/UIRateThisAppPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::RateThisAppManager::Init() {
    // Opened again in place, each button still keeps one handler.
    AttachEvents(false);
    AttachEvents(true);
}

void GameManager::RateThisAppManager::Dispose() {
    AttachEvents(false);
}

void GameManager::RateThisAppManager::RateApp() {
    // Whether an opener started is not passed on; the prompt stays as it is either way.
    StorePageOpener::Open();
}

void GameManager::RateThisAppManager::AttachEvents(bool attach) {
    if (_customPanels == nullptr || _customPanels->RateThisAppPanel == nullptr) {
        return;
    }
    const auto& fields = _customPanels->RateThisAppPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnRateApp, [this] { RateApp(); });
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
