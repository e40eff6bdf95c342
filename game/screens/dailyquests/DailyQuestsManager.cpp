#include "game/screens/dailyquests/DailyQuestsManager.h"

#include "game/screens/dailyquests/UIDailyQuestsPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::DailyQuestsManager::View() const {
    return _customPanels != nullptr ? _customPanels->DailyQuestsPanel : nullptr;
}
