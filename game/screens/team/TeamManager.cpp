/*
 * Looks up the team screen's panel, giving null while _customPanels is unset.
 */
#include "game/screens/team/TeamManager.h"

#include "game/screens/team/UITeamPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::TeamManager::View() const {
    return _customPanels != nullptr ? _customPanels->TeamPanel : nullptr;
}
