#include "game/screens/leaderboard/UILeaderboardPanel.h"

#include "game/screens/leaderboard/LeaderboardManager.h"

void UILeaderboardPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UILeaderboardPanel::Controller() const {
    return GameManager::Leaderboard();
}
