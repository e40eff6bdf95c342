#pragma once
// Setters the screens call on their widgets. Every one does nothing when its target is absent, so a
// widget the screen design leaves out never breaks a screen.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
// The widgets themselves, so that any widget pointer converts to the component Show takes.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

#include <string>

namespace Halvane::Utils::UserInterface {

// Makes the target's scene object active or inactive, touching the flag only when it differs
// (so OnEnable/OnDisable run only on a real change). Takes an object or any widget on one.
void Show(engine::Object* target, bool show);
inline void Show(engine::Component* target, bool show) {
    Show(target != nullptr ? target->object() : nullptr, show);
}

// A disabled button ignores clicks but keeps its look.
void SetEnabled(engine::Button* button, bool isEnabled);
// A non-interactable button is drawn in its disabled colours and ignores clicks.
void SetInteractable(engine::Button* button, bool isInteractable);
void SetText(engine::Label* label, const std::string& text);
void SetText(engine::TextInput* input, const std::string& text);
void SetImage(engine::Image* image, const engine::Sprite& sprite);

} // namespace Halvane::Utils::UserInterface
