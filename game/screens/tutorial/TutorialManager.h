#pragma once
// The controller of the tutorial. A screen asks for it with SetTutorialToShow and the action to
// run when the player is done (normally: open the asking screen again); half a second later the
// tutorial state opens.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

#include <functional>

class GameManager::TutorialManager : public engine::Component {
public:
    void Init();
    void Dispose();

    void SetTutorialToShow(std::function<void()> onFinished);
    // Runs the asking screen's action, or goes home when none was given.
    void FinishTutorial();

private:
    void AttachEvents(bool attach);

    std::function<void()> onTutorialFinished;
};
