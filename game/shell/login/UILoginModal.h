#pragma once
// The e-mail login dialog.

#include "game/shell/login/UIAccountModal.h"

class UILoginModal : public UIAccountModal {
public:
    void Build();
    // With the e-mail field holding `email` (a remembered address), the password field empty.
    void Show(const std::string& email = "");
};
