/*
 * Runs one tutorial chapter from the request to the action that follows it. SetTutorialToShow
 * waits, stores the chapter and the callback and switches to the Tutorial state; Init passes the
 * stored chapter to the panel, and FinishTutorial closes the round. There is room for one request,
 * so a later one replaces the chapter and callback of an earlier one.
 */
#include "game/screens/tutorial/TutorialManager.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/tutorial/UITutorialPanel.h"
#include "game/shell/panels/CustomPanels.h"

#include <utility>

using State = GameSpecificGameSceneFSMState;

void GameManager::TutorialManager::Init() {
    if (_customPanels != nullptr && _customPanels->TutorialPanel != nullptr) {
        _customPanels->TutorialPanel->ShowTutorial(tutorialChapterIdEnumToShow, [this] { FinishTutorial(); });
    }
}

// The callback is taken by value because the routine goes on after the wait, when the caller's own
// variable may be gone.
engine::Routine GameManager::TutorialManager::SetTutorialToShow(TutorialChapterIdEnum tutorialChapterIdEnum,
                                                                std::function<void()> callbackOnceFinished) {
    co_await engine::WaitForSeconds(DELAY_SECONDS);
    // Cleared as the tutorial starts, so a tutorial that is interrupted is not shown again.
    ClearChapterFlag(tutorialChapterIdEnum);
    // Stored before the state changes, so that Init finds the right chapter.
    tutorialChapterIdEnumToShow = tutorialChapterIdEnum;
    onFinishedTutorialCallback = std::move(callbackOnceFinished);
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Tutorial);
    }
}

// Without a callback the player is sent to the home screen.
void GameManager::TutorialManager::FinishTutorial() {
    // Taken out first: the action opens another screen, whose Init may ask for a new chapter.
    std::function<void()> action = std::exchange(onFinishedTutorialCallback, nullptr);
    if (action) {
        action();
    } else if (_gameState != nullptr) {
        _gameState->ChangeState(State::Home);
    }
}

// Clears only the given chapter's flag, and without session data nothing. A new chapter needs its
// own case.
void GameManager::TutorialManager::ClearChapterFlag(TutorialChapterIdEnum chapter) {
    if (_sessionDataManager == nullptr) {
        return;
    }
    switch (chapter) {
    case TutorialChapterIdEnum::Home:
        _sessionDataManager->SetHasToShowHomeTutorial(false);
        break;
    case TutorialChapterIdEnum::Game:
        _sessionDataManager->SetHasToShowGameTutorial(false);
        break;
    case TutorialChapterIdEnum::Endless:
        _sessionDataManager->SetHasToShowEndlessTutorial(false);
        break;
    case TutorialChapterIdEnum::Catalog:
        _sessionDataManager->SetHasToShowCatalogTutorial(false);
        break;
    }
}
