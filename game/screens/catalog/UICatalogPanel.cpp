#include "game/screens/catalog/UICatalogPanel.h"

#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UICatalogPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Heroes", true);
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UICatalogPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::Catalog()->Init();
}

void UICatalogPanel::DisposePanel() {
    GameManager::Catalog()->Dispose();
    HidePanel();
}
