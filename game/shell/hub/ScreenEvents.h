#pragma once
// How controllers wire their buttons (AttachEvents): attaching adds the controller's handler,
// detaching removes every listener of the button, so a screen opened again in place still has
// exactly one handler per button. Absent buttons are skipped both ways.

#include "engine/ui/Button.h"

#include <functional>

namespace ScreenEvents {

inline void Attach(bool attach, engine::Button* button, std::function<void()> handler) {
    if (button == nullptr) {
        return;
    }
    if (attach) {
        button->onClick.AddListener(std::move(handler));
    } else {
        button->onClick.RemoveAllListeners();
    }
}

} // namespace ScreenEvents
