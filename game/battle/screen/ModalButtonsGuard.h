#pragma once
// End panels open while the player may still be tapping the board: their buttons are disabled
// the moment a panel opens and enabled again after a short while in game time.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace ModalButtonsGuard {

inline constexpr double GUARD_SECONDS = 0.5;

// Disables `buttons` now and starts, on `owner`, the routine that enables them again.
void DisableForAMoment(engine::Component* owner, const std::vector<engine::Button*>& buttons);

} // namespace ModalButtonsGuard
