#pragma once
// The e-mail login dialog.

#include "game/shell/login/UIAccountModal.h"

class UILoginModal : public UIAccountModal {
public:
    void Build();
    void Show();
};
