#include "game/screens/customize/UICustomizePanel.h"

#include "game/screens/customize/CustomizeManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UICustomizePanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Customize Hero");
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UICustomizePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    GameManager::Customize()->Init();
}

void UICustomizePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, CatalogHeroElement&,
                                 const LevelUpVariants&) {
    InitPanel(hub, switcher);
}

void UICustomizePanel::DisposePanel() {
    GameManager::Customize()->Dispose();
    HidePanel();
}
