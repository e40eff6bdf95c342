/*
 * Gives the screen kit the portrait panel to drive, or null while the panels do not exist.
 */
#include "game/screens/portraitselection/PortraitSelectionManager.h"

#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::PortraitSelectionManager::View() const {
    return _customPanels != nullptr ? _customPanels->PortraitSelectionPanel : nullptr;
}
