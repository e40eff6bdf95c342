/*
 * Gives the screen kit the bench's view, or null while no panels are set.
 */
#include "game/screens/team/TeamBenchManager.h"

#include "game/screens/team/UITeamBenchPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::TeamBenchManager::View() const {
    return _customPanels != nullptr ? _customPanels->TeamBenchPanel : nullptr;
}
