#include "game/screens/tutorial/TutorialManager.h"

#include "engine/core/Routine.h"
#include "game/screens/tutorial/UITutorialPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

namespace {

engine::Routine OpenTutorialSoon() {
    co_await engine::WaitForSeconds(0.5);
    GameManager::_gameState->ChangeState(State::Tutorial);
}

} // namespace

void GameManager::TutorialManager::Init() {
    AttachEvents(true);
}

void GameManager::TutorialManager::Dispose() {
    AttachEvents(false);
}

void GameManager::TutorialManager::SetTutorialToShow(std::function<void()> onFinished) {
    onTutorialFinished = std::move(onFinished);
    StartRoutine(OpenTutorialSoon());
}

void GameManager::TutorialManager::FinishTutorial() {
    // Taken out first: the action opens another screen, whose Init may ask for a new chapter.
    std::function<void()> action = std::exchange(onTutorialFinished, nullptr);
    if (action) {
        action();
    } else {
        _gameState->ChangeState(State::Home);
    }
}

void GameManager::TutorialManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->TutorialPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnSkipParagraph, [this] { FinishTutorial(); });
}
