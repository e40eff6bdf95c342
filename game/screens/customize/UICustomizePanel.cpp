#include "game/screens/customize/UICustomizePanel.h"

#include "game/screens/customize/CustomizeManager.h"

void UICustomizePanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UICustomizePanel::Controller() const {
    return GameManager::Customize();
}

void UICustomizePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, CatalogHeroElement&,
                                 const LevelUpVariants&) {
    InitPanel(hub, switcher);
}
