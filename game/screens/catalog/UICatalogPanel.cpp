#include "game/screens/catalog/UICatalogPanel.h"

#include "game/screens/catalog/CatalogManager.h"

void UICatalogPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UICatalogPanel::Controller() const {
    return GameManager::Catalog();
}
