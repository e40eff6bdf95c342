#include "game/screens/team/UITeamBenchPanel.h"

#include "game/screens/team/TeamBenchManager.h"

void UITeamBenchPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UITeamBenchPanel::Controller() const {
    return GameManager::TeamBench();
}
