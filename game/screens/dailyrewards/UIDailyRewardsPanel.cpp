#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"

#include "game/screens/dailyrewards/DailyRewardsManager.h"

void UIDailyRewardsPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UIDailyRewardsPanel::Controller() const {
    return GameManager::DailyRewards();
}
