#include "game/screens/customize/UICustomizePanel.h"

#include "game/screens/customize/CustomizeManager.h"

void UICustomizePanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UICustomizePanel::Controller() const {
    return GameManager::Customize();
}
