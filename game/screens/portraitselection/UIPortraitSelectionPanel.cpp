#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"

#include "game/screens/portraitselection/PortraitSelectionManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIPortraitSelectionPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Portraits", true);
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UIPortraitSelectionPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::PortraitSelection()->Init();
}

void UIPortraitSelectionPanel::DisposePanel() {
    GameManager::PortraitSelection()->Dispose();
    HidePanel();
}
