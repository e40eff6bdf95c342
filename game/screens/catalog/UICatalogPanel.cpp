#include "game/screens/catalog/UICatalogPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace {
// The header just below the top menu strip, the board under it down to the canvas' foot.
constexpr float HEADER_Y = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT - 90;
constexpr float BOARD_TOP = HEADER_Y - 90;
constexpr float BOARD_BOTTOM = -engine::CANVAS_HEIGHT / 2.0f + 30;
constexpr engine::Vec2 BOARD{1040, BOARD_TOP - BOARD_BOTTOM};
} // namespace

void UICatalogPanel::Build() {
    ViewBuilder::FillWith(object(), UITheme::PANEL);
    CardScreenLook::Header header = CardScreenLook::AddHeader(object(), HEADER_Y, 1000, "btnBack", "lblCatalogTitle");
    btnBack = header.back;
    lblCatalogTitle = header.title;
    HeroesCardsContainer = CardScreenLook::AddCardBoard(object(), BOARD, {0, (BOARD_TOP + BOARD_BOTTOM) / 2},
                                                        HeroCardPrefab::SIZE, {26, 30}, COLUMNS, "heroesScroll",
                                                        "HeroesCardsContainer");
    Fields = {{HeroesCardsContainer}, btnBack};
}

void UICatalogPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    Fields = {{HeroesCardsContainer}, btnBack};
    customizePanel = GameManager::_customPanels != nullptr ? GameManager::_customPanels->CustomizePanel : nullptr;
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    Halvane::Utils::UserInterface::SetText(lblCatalogTitle, Global::ApplicationStrings.Catalog.LblCatalogTitle);
    GameManager::Catalog()->Init();
}

void UICatalogPanel::DisposePanel() {
    GameManager::Catalog()->Dispose();
    HidePanel();
}

void UICatalogPanel::OpenCustomizeHero(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants) {
    if (customizePanel != nullptr) {
        customizePanel->InitPanel(gameManager, panelsManager, hero, levelUpVariants);
    }
}
