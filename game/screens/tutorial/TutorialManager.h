#pragma once
// The controller of the tutorial. A screen that explains itself the first time starts the routine
// SetTutorialToShow with its chapter and the action to run once the player has read the last
// paragraph (normally: open the asking screen again), and stops its own opening there:
//
//   pending = StartRoutine(_tutorial->SetTutorialToShow(TutorialChapterIdEnum::Home,
//                                                       [] { _gameState->ChangeState(State::Home); }));
//
// Half a second later the chapter's flag is cleared and the tutorial state opens; the asking
// screen, opened again by the action, then finds the flag cleared and goes on as usual.

#include "game/screens/tutorial/TutorialChapterIdEnum.h"
#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

class GameManager::TutorialManager : public engine::Component {
public:
    static constexpr float DELAY_SECONDS = 0.5f;

    // Called by the tutorial view as the state opens: shows the remembered chapter.
    void Init();
    void Dispose() {}

    // The routine the asking screen starts (it belongs to that screen, so leaving the screen
    // within the half second drops it and the flag stays set for the next visit).
    engine::Routine SetTutorialToShow(TutorialChapterIdEnum tutorialChapterIdEnum,
                                      std::function<void()> callbackOnceFinished);
    // What passing the last paragraph does: the remembered action, run once; with none (the
    // tutorial opened by itself) home, so the player is never left in the tutorial.
    void FinishTutorial();

    TutorialChapterIdEnum ChapterToShow() const { return tutorialChapterIdEnumToShow; }

private:
    void ClearChapterFlag(TutorialChapterIdEnum chapter);

    TutorialChapterIdEnum tutorialChapterIdEnumToShow = TutorialChapterIdEnum::Home;
    std::function<void()> onFinishedTutorialCallback;
};
