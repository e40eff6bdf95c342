#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"

#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::LeaderboardRewardManager::View() const {
    return _customPanels != nullptr ? _customPanels->LeaderboardRewardPanel : nullptr;
}
