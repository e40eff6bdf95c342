#pragma once
// The controller of the Wheel of Rewards screen: opened and closed by the screen kit (MenuScreenManager),
// which wires its close button.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

class GameManager::WheelRewardsManager : public MenuScreenManager {
protected:
    MenuScreenPanel* View() const override;
};
