#include "game/screens/catalog/CatalogManager.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::CatalogManager::Init() {
    MenuScreenManager::Init();
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
    if (_sessionDataManager != nullptr && _tutorial != nullptr &&
        _sessionDataManager->HasToShowCatalogTutorial()) {
        pendingTutorial = StartRoutine(_tutorial->SetTutorialToShow(
            TutorialChapterIdEnum::Catalog, [] { _gameState->ChangeState(State::Catalog); }));
    }
}

void GameManager::CatalogManager::Dispose() {
    MenuScreenManager::Dispose();
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
}

MenuScreenPanel* GameManager::CatalogManager::View() const {
    return _customPanels != nullptr ? _customPanels->CatalogPanel : nullptr;
}
