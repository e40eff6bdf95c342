#include "game/screens/game/MyGameManager.h"

#include "game/screens/game/UIGamePanel.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDeviceCommand.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::MyGameManager::Init() {
    gameStatus = CustomEnums::GameStatus::PlayerTurn;
    AttachEvents(true);
}

void GameManager::MyGameManager::Dispose() {
    AttachEvents(false);
}

void GameManager::MyGameManager::Update() {
    if (Halvane::Utils::DeviceCommand::IsBackButtonClicked() && _action != nullptr) {
        _action->DeviceBackButton();
    }
}

void GameManager::MyGameManager::SetGameTypeToStart(CustomEnums::GameType type) {
    gameTypeToStart = type;
    _gameState->ChangeState(State::Game);
}

void GameManager::MyGameManager::PauseGame() {
    gameStatus = CustomEnums::GameStatus::Paused;
    _customPanels->GamePanel->ShowPausePanel(true);
}

void GameManager::MyGameManager::UnpauseGame() {
    _customPanels->GamePanel->ShowPausePanel(false);
    if (gameStatus == CustomEnums::GameStatus::Paused) {
        gameStatus = CustomEnums::GameStatus::PlayerTurn;
    }
}

void GameManager::MyGameManager::GoToHome() {
    _gameState->ChangeState(State::Home);
}

void GameManager::MyGameManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->GamePanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnPause, [this] { PauseGame(); });
    ScreenEvents::Attach(attach, fields.BtnResumeGame, [this] { UnpauseGame(); });
    ScreenEvents::Attach(attach, fields.BtnGiveUp, [this] { GoToHome(); });
}
