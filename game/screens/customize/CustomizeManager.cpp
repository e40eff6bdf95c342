/*
 * Gives the screen kit the customize panel as its view, null without custom panels.
 */
#include "game/screens/customize/CustomizeManager.h"

#include "game/screens/customize/UICustomizePanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::CustomizeManager::View() const {
    return _customPanels != nullptr ? _customPanels->CustomizePanel : nullptr;
}
