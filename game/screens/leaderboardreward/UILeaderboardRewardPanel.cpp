#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"

#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"

void UILeaderboardRewardPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UILeaderboardRewardPanel::Controller() const {
    return GameManager::LeaderboardReward();
}
