#pragma once
// A panel of the battle screen that its controller shows over the board; empty until the battle
// screen fills it.

#include "game/shell/panels/BasePanel.h"

class UIActionPanel : public BasePanel {
public:
    void Build();
};
