#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"

#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UILeaderboardRewardPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Leaderboard Reward");
    btnClose = ViewBuilder::AddButton(content, "btnClose", "Close", UITheme::BUTTON_CLOSE);
    Fields = {btnClose};
}

void UILeaderboardRewardPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    GameManager::LeaderboardReward()->Init();
}

void UILeaderboardRewardPanel::DisposePanel() {
    GameManager::LeaderboardReward()->Dispose();
    HidePanel();
}
