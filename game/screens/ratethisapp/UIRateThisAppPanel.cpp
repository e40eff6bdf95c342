#include "game/screens/ratethisapp/UIRateThisAppPanel.h"

#include "game/screens/ratethisapp/RateThisAppManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIRateThisAppPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Rate This App");
    btnRateAppLater = ViewBuilder::AddButton(content, "btnRateAppLater", "Later", UITheme::BUTTON_CLOSE);
    Fields = {btnRateAppLater};
}

void UIRateThisAppPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    GameManager::RateThisApp()->Init();
}

void UIRateThisAppPanel::DisposePanel() {
    GameManager::RateThisApp()->Dispose();
    HidePanel();
}
