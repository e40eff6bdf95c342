#pragma once
// What the three dialogs of the login screen share: a dimmed backdrop that stops taps, a framed box
// with a title bar, the title and a close button. Their widgets are direct children of the dialog's
// object, so scripts name them "UILoginModal/btnClose", "UILoginErrorModal/lblError".

#include "game/shell/panels/BaseModal.h"

#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

class UILoginDialog : public BaseModal {
public:
    engine::Button* btnClose = nullptr;
    engine::Label* lblTitle = nullptr;

    // Deactivates the dialog.
    void Hide();

protected:
    // The backdrop, the frame of `size` centred on the screen, its title bar and close button.
    void BuildFrame(engine::Vec2 size);
    // Activates the dialog with its title and close button shown.
    void Open(const std::string& title);

    engine::Vec2 frameSize;
};
