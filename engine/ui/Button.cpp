/*
 * Interactability is tested at release, so a button disabled mid-press stays silent.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerUp(Vec2, bool over) {
    if (over && IsInteractable())
        onClick.Invoke();
}

} // namespace engine
