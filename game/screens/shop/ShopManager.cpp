#include "game/screens/shop/ShopManager.h"

#include "game/screens/shop/UIShopPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::ShopManager::Init() {
    AttachEvents(true);
}

void GameManager::ShopManager::Dispose() {
    AttachEvents(false);
}

void GameManager::ShopManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->ShopPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
