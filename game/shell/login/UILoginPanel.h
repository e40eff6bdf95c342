#pragma once
// The view of the login screen over the splash background: the sign-in options. For now guest
// play only; e-mail, sign-up and Apple sign-in come with the login screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UILoginPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnShowLoginWithEmail = nullptr;
        engine::Button* BtnLoginAsGuest = nullptr;
        engine::Button* BtnLoginWithApple = nullptr;
        engine::Button* BtnLoginAsGuestOnBgPanel = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Object* loginArea = nullptr;
    engine::Button* btnShowLoginWithEmail = nullptr;
    engine::Button* btnLoginAsGuest = nullptr;
    engine::Label* lblTapToStart = nullptr;
    engine::Button* btnLoginWithApple = nullptr;
    engine::Button* btnLoginAsGuestOnBgPanel = nullptr;
};
