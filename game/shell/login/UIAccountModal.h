#pragma once
// The e-mail login dialog and the sign-up dialog are the same form: e-mail and password inputs, a
// confirm button, a caption and a link to the other dialog. Each opening starts with empty fields.

#include "game/shell/login/UILoginDialog.h"

#include <string>

class InputDataPrefab;

class UIAccountModal : public UILoginDialog {
public:
    // The object names of one form's widgets, after the fields of its dialog.
    struct Names {
        const char* confirmButton; // "btnLoginUser"
        const char* confirmLabel;  // "lblLoginUser"
        const char* captionLabel;  // "lblDontHaveAnAccount"
        const char* linkButton;    // "btnGoToSignUp"
        const char* linkLabel;     // "lblGoToSignUp"
    };
    // The texts of one opening.
    struct Texts {
        std::string title;
        std::string confirm;
        std::string caption;
        std::string link;
        std::string emailPlaceholder;
        std::string passwordPlaceholder;
    };

    InputDataPrefab* inputEmail = nullptr;
    InputDataPrefab* inputPassword = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Label* confirmLabel = nullptr;
    engine::Label* captionLabel = nullptr;
    engine::Button* linkButton = nullptr;
    engine::Label* linkLabel = nullptr;

    std::string Email() const;
    std::string Password() const;

protected:
    void BuildForm(const Names& names);
    void ShowForm(const Texts& texts);
};
