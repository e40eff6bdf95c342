#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"

#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::LeaderboardRewardManager::Init() {
    AttachEvents(true);
}

void GameManager::LeaderboardRewardManager::Dispose() {
    AttachEvents(false);
}

void GameManager::LeaderboardRewardManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->LeaderboardRewardPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [] { _gameState->ChangeState(State::Home); });
}
