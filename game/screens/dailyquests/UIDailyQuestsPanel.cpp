#include "game/screens/dailyquests/UIDailyQuestsPanel.h"

#include "game/screens/dailyquests/DailyQuestsManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UIDailyQuestsPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Daily Quests");
    btnClose = ViewBuilder::AddButton(content, "btnClose", "Close", UITheme::BUTTON_CLOSE);
    Fields = {btnClose};
}

void UIDailyQuestsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    GameManager::DailyQuests()->Init();
}

void UIDailyQuestsPanel::DisposePanel() {
    GameManager::DailyQuests()->Dispose();
    HidePanel();
}
