#pragma once
// The view of the login screen over the splash background: the sign-in options (guest, e-mail,
// and Apple sign-in, which this platform lacks and so never shows) and the dialog layer with the
// e-mail login, sign-up and error dialogs.

#include "game/shell/panels/BaseScreenPanel.h"

#include "game/data/backend/PlayFabError.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UILoginModal;
class UISignUpModal;
class UILoginErrorModal;

class UILoginPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnShowLoginWithEmail = nullptr;
        engine::Button* BtnLoginAsGuestOnBgPanel = nullptr;
        engine::Button* BtnLoginAsGuest = nullptr;
        engine::Button* BtnLoginWithApple = nullptr;
        engine::Button* BtnCloseSignUpPanel = nullptr;
        engine::Button* BtnSignUpUser = nullptr;
        engine::Button* BtnGoToLogin = nullptr;
        engine::Button* BtnCloseLoginPanel = nullptr;
        engine::Button* BtnLoginUser = nullptr;
        engine::Button* BtnGoToSignUp = nullptr;
        engine::Button* BtnCloseError = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void ShowLoginOptionsPanel();
    // The login dialog, its e-mail field holding `email`.
    void ShowLoginPanel(const std::string& email = "");
    void ShowSignUpPanel();
    // Over the options; an open login dialog stays open beneath it.
    void ShowErrorPanel(const Halvane::PlayFabError& error);
    void HideLoginModal();
    void HideSignUpModal();
    void HideErrorPanel();

    std::string GetInsertedUserEmailForLogin() const;
    std::string GetInsertedUserPasswordForLogin() const;
    std::string GetInsertedUserEmailForSignUp() const;
    std::string GetInsertedUserPasswordForSignUp() const;

    engine::Object* loginArea = nullptr;
    engine::Object* modalArea = nullptr;
    UILoginModal* loginModal = nullptr;
    UISignUpModal* signUpModal = nullptr;
    UILoginErrorModal* loginErrorModal = nullptr;

private:
    void BuildLoginArea();
    void BuildFields();

    engine::Button* btnShowLoginWithEmail = nullptr;
    engine::Label* lblShowLoginWithEmail = nullptr;
    engine::Button* btnLoginAsGuest = nullptr;
    engine::Label* lblLoginAsGuest = nullptr;
    engine::Label* lblTapToStart = nullptr;
    engine::Button* btnLoginWithApple = nullptr;
    engine::Button* btnLoginAsGuestOnBgPanel = nullptr;
};
