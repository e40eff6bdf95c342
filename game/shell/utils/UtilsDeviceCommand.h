#pragma once
// The device back key (Escape on the desktop).

#include "engine/ui/Input.h"

namespace Halvane::Utils::DeviceCommand {

// True in the frame in which the back key goes down.
inline bool IsBackButtonClicked() {
    return engine::Input::GetKeyDown(engine::Key::Escape);
}

} // namespace Halvane::Utils::DeviceCommand
