#pragma once
// The controller of the Customize Hero screen: opened and closed by the screen kit (MenuScreenManager), which
// wires its back button.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

class GameManager::CustomizeManager : public MenuScreenManager {
protected:
    MenuScreenPanel* View() const override;
};
