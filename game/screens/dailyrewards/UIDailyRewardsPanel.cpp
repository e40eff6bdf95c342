#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"

#include "game/screens/dailyrewards/DailyRewardsManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIDailyRewardsPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Daily Login Rewards");
    btnClose = ViewBuilder::AddButton(content, "btnClose", "Close", UITheme::BUTTON_CLOSE);
    Fields = {btnClose};
}

void UIDailyRewardsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    GameManager::DailyRewards()->Init();
}

void UIDailyRewardsPanel::DisposePanel() {
    GameManager::DailyRewards()->Dispose();
    HidePanel();
}
