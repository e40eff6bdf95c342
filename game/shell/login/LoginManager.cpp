#include "game/shell/login/LoginManager.h"

#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/login/UILoginPanel.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::LoginManager::Init() {
    AttachEvents(true);
}

void GameManager::LoginManager::Dispose() {
    AttachEvents(false);
}

void GameManager::LoginManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->LoginPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnLoginAsGuest, [] { _gameState->ChangeState(State::Setup); });
    ScreenEvents::Attach(attach, fields.BtnLoginAsGuestOnBgPanel,
                         [] { _gameState->ChangeState(State::Setup); });
}
