/*
 * Passes each value on to its widget behind a null check, so a screen can hand over an optional
 * widget field without testing it first.
 */
#include "game/shell/utils/UtilsUserInterface.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace Halvane::Utils::UserInterface {

void Show(engine::Object* target, bool show) {
    if (target != nullptr && target->activeSelf() != show) {
        target->SetActive(show);
    }
}

void SetEnabled(engine::Button* button, bool isEnabled) {
    if (button != nullptr) {
        button->SetEnabled(isEnabled);
    }
}

// Writes the button's field directly and leaves the enabled state that SetEnabled controls to its
// own call.
void SetInteractable(engine::Button* button, bool isInteractable) {
    if (button != nullptr) {
        button->interactable = isInteractable;
    }
}

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetText(engine::TextInput* input, const std::string& text) {
    if (input != nullptr) {
        input->SetText(text);
    }
}

void SetImage(engine::Image* image, const engine::Sprite& sprite) {
    if (image != nullptr) {
        // Only the sprite is replaced, not the colour: an image that ViewBuilder::AddPicture made
        // clear for lack of a picture needs its colour set as well.
        image->sprite = sprite;
    }
}

} // namespace Halvane::Utils::UserInterface
