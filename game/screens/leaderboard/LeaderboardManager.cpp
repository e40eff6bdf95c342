#include "game/screens/leaderboard/LeaderboardManager.h"

#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::LeaderboardManager::Init() {
    AttachEvents(true);
}

void GameManager::LeaderboardManager::Dispose() {
    AttachEvents(false);
}

void GameManager::LeaderboardManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->LeaderboardPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
