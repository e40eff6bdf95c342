#include "game/screens/wheelrewards/WheelRewardsManager.h"

#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::WheelRewardsManager::View() const {
    return _customPanels != nullptr ? _customPanels->WheelRewardsPanel : nullptr;
}
