#include "game/screens/team/UITeamBenchPanel.h"

#include "game/screens/team/TeamBenchManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UITeamBenchPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Bench");
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UITeamBenchPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    GameManager::TeamBench()->Init();
}

void UITeamBenchPanel::DisposePanel() {
    GameManager::TeamBench()->Dispose();
    HidePanel();
}
