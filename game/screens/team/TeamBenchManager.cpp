#include "game/screens/team/TeamBenchManager.h"

#include "game/screens/team/UITeamBenchPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

void GameManager::TeamBenchManager::Init() {
    AttachEvents(true);
}

void GameManager::TeamBenchManager::Dispose() {
    AttachEvents(false);
}

void GameManager::TeamBenchManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->TeamBenchPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _customPanels->TeamBenchPanel->DisposePanel(); });
}
