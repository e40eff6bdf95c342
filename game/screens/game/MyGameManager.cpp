/*
 * Runs the start, pause and exit of a match on behalf of the battle screen's view. Awake hands
 * itself to the view, which then calls Init and Dispose as the screen opens and closes. Init
 * resets the status and the view before it attaches the buttons; these lead to the pause methods
 * or to a change of state. The view is looked up on each use, and its steps are skipped while
 * there are no panels.
 */
#include "game/screens/game/MyGameManager.h"

#include "game/battle/screen/UIGamePanel.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDeviceCommand.h"

using State = GameSpecificGameSceneFSMState;

namespace {
UIGamePanel* View() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->GamePanel : nullptr;
}
} // namespace

void GameManager::MyGameManager::Awake() {
    // The panels must exist by now, as this is where the view learns of its controller.
    if (UIGamePanel* view = View()) {
        view->controller = this;
    }
}

void GameManager::MyGameManager::Init() {
    gameStatus = CustomEnums::GameStatus::PlayerTurn;
    if (UIGamePanel* view = View()) {
        view->ShowGame();
        // Takes the kind stored by SetGameTypeToStart, or Story if none was chosen.
        view->ResetHeroes(gameTypeToStart);
        view->ShowPlayerTurnPhase();
    }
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
    // Stored before the state change, because opening the Game state leads to Init, which reads
    // it.
    gameTypeToStart = type;
    _gameState->ChangeState(State::Game);
}

void GameManager::MyGameManager::PauseGame() {
    gameStatus = CustomEnums::GameStatus::Paused;
    if (UIGamePanel* view = View()) {
        view->ShowGamePausedPanel();
    }
}

void GameManager::MyGameManager::UnpauseGame() {
    if (UIGamePanel* view = View()) {
        view->HideGamePausedPanel();
    }
    // Resuming returns to the player's turn only from a pause; another status is left as it is,
    // though the panel is hidden either way.
    if (gameStatus == CustomEnums::GameStatus::Paused) {
        gameStatus = CustomEnums::GameStatus::PlayerTurn;
    }
}

void GameManager::MyGameManager::GoToHome() {
    _gameState->ChangeState(State::Home);
}

void GameManager::MyGameManager::AttachEvents(bool attach) {
    UIGamePanel* view = View();
    if (view == nullptr) {
        return;
    }
    const auto& fields = view->Fields;
    ScreenEvents::Attach(attach, fields.BtnPause, [this] { PauseGame(); });
    ScreenEvents::Attach(attach, fields.BtnResumeGame, [this] { UnpauseGame(); });
    ScreenEvents::Attach(attach, fields.BtnPauseHome, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, fields.BtnGameWonHome, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, fields.BtnGameLostHome, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, fields.BtnGameLevelSelection,
                         [] { _gameState->ChangeState(State::LevelSelection); });
}
