#include "game/screens/team/UITeamPanel.h"

#include "game/screens/team/TeamManager.h"

void UITeamPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UITeamPanel::Controller() const {
    return GameManager::Team();
}
