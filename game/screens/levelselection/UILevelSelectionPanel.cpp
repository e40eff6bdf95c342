#include "game/screens/levelselection/UILevelSelectionPanel.h"

#include "game/screens/levelselection/LevelSelectionManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UILevelSelectionPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Story Mode", false);
    btnStartGame = ViewBuilder::AddButton(content, "btnStartGame", "Start Battle", UITheme::BUTTON);
    btnStageBack = ViewBuilder::AddButton(content, "btnStageBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnStartGame, btnStageBack};
}

void UILevelSelectionPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    GameManager::LevelSelection()->Init();
}

void UILevelSelectionPanel::DisposePanel() {
    GameManager::LevelSelection()->Dispose();
    HidePanel();
}
