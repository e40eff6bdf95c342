#include "game/screens/leaderboard/UILeaderboardPanel.h"

#include "game/screens/leaderboard/LeaderboardManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UILeaderboardPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Leaderboard", true);
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UILeaderboardPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::Leaderboard()->Init();
}

void UILeaderboardPanel::DisposePanel() {
    GameManager::Leaderboard()->Dispose();
    HidePanel();
}
