#pragma once
// The account creation dialog.

#include "game/shell/login/UIAccountModal.h"

class UISignUpModal : public UIAccountModal {
public:
    void Build();
    void Show();
};
