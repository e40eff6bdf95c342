#include "game/screens/settings/UISettingsPanel.h"

#include "game/screens/settings/SettingsManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UISettingsPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Settings", true);
    btnClose = ViewBuilder::AddButton(content, "btnClose", "Close", UITheme::BUTTON_CLOSE);
    Fields = {btnClose};
}

void UISettingsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    GameManager::Settings()->Init();
}

void UISettingsPanel::DisposePanel() {
    GameManager::Settings()->Dispose();
    HidePanel();
}
