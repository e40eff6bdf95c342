#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"

#include "game/screens/wheelrewards/WheelRewardsManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIWheelRewardsPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Wheel of Rewards");
    btnClose = ViewBuilder::AddButton(content, "btnClose", "Close", UITheme::BUTTON_CLOSE);
    Fields = {btnClose};
}

void UIWheelRewardsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    GameManager::WheelRewards()->Init();
}

void UIWheelRewardsPanel::DisposePanel() {
    GameManager::WheelRewards()->Dispose();
    HidePanel();
}
