#pragma once
// The error dialog of the login screen: "Error" and one line per reason of the backend's answer.

#include "game/shell/login/UILoginDialog.h"

#include "game/data/backend/PlayFabError.h"

#include <string>

class ConstStrings;

class UILoginErrorModal : public UILoginDialog {
public:
    engine::Label* lblError = nullptr;

    void Build();
    void Show(const Halvane::PlayFabError& error);
    void ShowLblLoginError(const Halvane::PlayFabError& error);

    // The title line, then the lines the error code stands for, each ending in a line break: the
    // invalid fields of code 1000 in the order the backend gave them, a fixed line for the other
    // known codes, a generic line for any other.
    static std::string LoginErrorMessage(const Halvane::PlayFabError& error, const ConstStrings& texts);
};
