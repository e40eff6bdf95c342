#include "game/screens/team/UITeamPanel.h"

#include "game/screens/team/TeamManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UITeamPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Team", true);
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UITeamPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::Team()->Init();
}

void UITeamPanel::DisposePanel() {
    GameManager::Team()->Dispose();
    HidePanel();
}
