#include "game/screens/dailyrewards/DailyRewardsManager.h"

#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::DailyRewardsManager::Init() {
    AttachEvents(true);
}

void GameManager::DailyRewardsManager::Dispose() {
    AttachEvents(false);
}

void GameManager::DailyRewardsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->DailyRewardsPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [] { _gameState->ChangeState(State::Home); });
}
