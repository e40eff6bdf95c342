#include "game/screens/dailyquests/UIDailyQuestsPanel.h"

#include "game/screens/dailyquests/DailyQuestsManager.h"

void UIDailyQuestsPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UIDailyQuestsPanel::Controller() const {
    return GameManager::DailyQuests();
}
