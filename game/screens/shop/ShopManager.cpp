#include "game/screens/shop/ShopManager.h"

#include "game/screens/shop/UIShopPanel.h"
#include "game/shell/panels/CustomPanels.h"

MenuScreenPanel* GameManager::ShopManager::View() const {
    return _customPanels != nullptr ? _customPanels->ShopPanel : nullptr;
}
