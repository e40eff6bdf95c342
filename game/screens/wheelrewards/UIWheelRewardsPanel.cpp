#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"

#include "game/screens/wheelrewards/WheelRewardsManager.h"

void UIWheelRewardsPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UIWheelRewardsPanel::Controller() const {
    return GameManager::WheelRewards();
}
