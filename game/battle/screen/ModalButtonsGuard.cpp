/*
 * Disables the buttons at once and hands weak-looking work to a routine: it waits GUARD_SECONDS on
 * the owner, then enables the same buttons.
 */
#include "game/battle/screen/ModalButtonsGuard.h"

#include "engine/core/Ref.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace ModalButtonsGuard {

namespace {

engine::Routine EnableLater(std::vector<engine::Ref<engine::Button>> buttons) {
    co_await engine::WaitForSeconds(GUARD_SECONDS);
    for (const auto& button : buttons) {
        Halvane::Utils::UserInterface::SetEnabled(button.get(), true);
    }
}

} // namespace

void DisableForAMoment(engine::Component* owner, const std::vector<engine::Button*>& buttons) {
    std::vector<engine::Ref<engine::Button>> refs;
    for (engine::Button* button : buttons) {
        Halvane::Utils::UserInterface::SetEnabled(button, false);
        refs.emplace_back(button);
    }
    if (owner != nullptr) {
        // An earlier wait still running would enable the buttons too soon. This ends every routine
        // of the owner, not just the guard's.
        owner->StopAllRoutines();
        owner->StartRoutine(EnableLater(std::move(refs)));
    }
}

} // namespace ModalButtonsGuard
