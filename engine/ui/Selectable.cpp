/*
 * Picks the tint for the widget's state; not being interactable outranks being pressed.
 */
#include "engine/ui/Selectable.h"

namespace engine {

Color Selectable::StateTint() const {
    if (!interactable)
        return disabledColor;
    return pressed.value ? pressedColor : normalColor;
}

} // namespace engine
