#include "game/screens/catalog/CatalogManager.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::CatalogManager::Init() {
    AttachEvents(true);
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
    if (_sessionDataManager != nullptr && _tutorial != nullptr &&
        _sessionDataManager->HasToShowCatalogTutorial()) {
        pendingTutorial = StartRoutine(_tutorial->SetTutorialToShow(
            TutorialChapterIdEnum::Catalog, [] { _gameState->ChangeState(State::Catalog); }));
    }
}

void GameManager::CatalogManager::Dispose() {
    AttachEvents(false);
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
}

void GameManager::CatalogManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->CatalogPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [] { _gameState->ChangeState(State::Home); });
}
