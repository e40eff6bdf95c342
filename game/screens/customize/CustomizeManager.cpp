#include "game/screens/customize/CustomizeManager.h"

#include "game/screens/customize/UICustomizePanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

void GameManager::CustomizeManager::Init() {
    AttachEvents(true);
}

void GameManager::CustomizeManager::Dispose() {
    AttachEvents(false);
}

void GameManager::CustomizeManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->CustomizePanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _customPanels->CustomizePanel->DisposePanel(); });
}
