/*
 * Turns a press of the back key into a screen change, a pause or an exit. BackKeyActionFor is a
 * pure mapping from state to action, and DeviceBackButton carries that action out on the live
 * state machine, adding the conditions that depend on the running controllers.
 */
#include "game/shell/hub/ActionManager.h"

#include "engine/ui/Application.h"
#include "game/data/records/CustomEnums.h"
#include "game/screens/levelselection/LevelSelectionManager.h"
#include "game/shell/hub/MatchControls.h"

using State = GameSpecificGameSceneFSMState;

// There is no default case, so a state added to the enumeration but not listed here does nothing
// on the back key.
GameManager::ActionManager::BackKeyAction GameManager::ActionManager::BackKeyActionFor(State state) {
    switch (state) {
    case State::LevelSelection:
    case State::Settings:
    case State::DailyRewards:
    case State::WheelRewards:
    case State::DailyQuests:
    case State::RateThisApp:
    case State::Catalog:
    case State::Leaderboard:
    case State::LeaderboardReward:
    case State::Shop:
    case State::Team:
    case State::PortraitSelection:
        return BackKeyAction::GoHome;
    case State::Home:
        return BackKeyAction::Quit;
    case State::Game:
        return BackKeyAction::PauseMatch;
    case State::None:
    case State::Login:
    case State::Setup:
    case State::ErrorLoading:
    case State::Tutorial:
        break;
    }
    return BackKeyAction::Nothing;
}

void GameManager::ActionManager::DeviceBackButton() {
    if (_gameState == nullptr) {
        return;
    }
    switch (BackKeyActionFor(_gameState->currentState())) {
    case BackKeyAction::GoHome:
        // The level selection steps back one view at a time, as its back and close buttons do.
        if (_gameState->currentState() == State::LevelSelection && _levelSelection != nullptr) {
            _levelSelection->GoBack();
            break;
        }
        // Level selection also lands here when its controller does not exist, so the key still
        // leads home.
        _gameState->ChangeState(State::Home);
        break;
    case BackKeyAction::Quit:
        engine::Application::Quit();
        break;
    case BackKeyAction::PauseMatch:
        if (_matchControls != nullptr) {
            // The status is asked for at the moment of the press; outside the two turns the key is
            // ignored.
            const CustomEnums::GameStatus status = _matchControls->GetGameStatus();
            if (status == CustomEnums::GameStatus::PlayerTurn ||
                status == CustomEnums::GameStatus::EnemyTurn) {
                _matchControls->PauseGame();
            }
        }
        break;
    case BackKeyAction::Nothing:
        break;
    }
}
