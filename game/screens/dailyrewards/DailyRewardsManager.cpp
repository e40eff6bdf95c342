#include "game/screens/dailyrewards/DailyRewardsManager.h"

#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::DailyRewardsManager::View() const {
    return _customPanels != nullptr ? _customPanels->DailyRewardsPanel : nullptr;
}
