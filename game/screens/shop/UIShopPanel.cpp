#include "game/screens/shop/UIShopPanel.h"

#include "game/screens/shop/ShopManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIShopPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Shop", true);
    btnBack = ViewBuilder::AddButton(content, "btnBack", "Back", UITheme::BUTTON_CLOSE);
    Fields = {btnBack};
}

void UIShopPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::Shop()->Init();
}

void UIShopPanel::DisposePanel() {
    GameManager::Shop()->Dispose();
    HidePanel();
}
