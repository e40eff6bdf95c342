#include "game/screens/wheelrewards/WheelRewardsManager.h"

#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::WheelRewardsManager::Init() {
    AttachEvents(true);
}

void GameManager::WheelRewardsManager::Dispose() {
    AttachEvents(false);
}

void GameManager::WheelRewardsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->WheelRewardsPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [] { _gameState->ChangeState(State::Home); });
}
