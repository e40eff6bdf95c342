#include "game/screens/shop/UIShopPanel.h"

#include "game/screens/shop/ShopManager.h"

void UIShopPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UIShopPanel::Controller() const {
    return GameManager::Shop();
}
