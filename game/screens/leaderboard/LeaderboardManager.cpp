#include "game/screens/leaderboard/LeaderboardManager.h"

#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::LeaderboardManager::View() const {
    return _customPanels != nullptr ? _customPanels->LeaderboardPanel : nullptr;
}
