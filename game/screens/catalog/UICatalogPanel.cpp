/*
 * Lays out the hero catalog as a sheet with a scrolling card board and passes a chosen hero on to
 * the customize panel. BuildContent makes the board and publishes its container and the back
 * button through Fields. OnShow looks up the customize panel and sets the title; OpenCustomizeHero
 * relies on that lookup and does nothing while it has found no panel.
 */
#include "game/screens/catalog/UICatalogPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace {
// Below the title, down to the canvas' foot; the back button takes the column's last row.
constexpr float COLUMN_TOP = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT - 220;
constexpr float COLUMN_BOTTOM = -engine::CANVAS_HEIGHT / 2.0f + 24;
// The board gets what the column leaves after the back button and one spacing gap, so a change to
// either column edge resizes the board and not the button.
constexpr float BOARD_HEIGHT = COLUMN_TOP - COLUMN_BOTTOM - UITheme::BUTTON_SIZE.y - UITheme::SPACING;
} // namespace

void UICatalogPanel::BuildContent(engine::Object* content) {
    CardScreenLook::MakeSheetOpaque(object());
    CardScreenLook::FitColumn(content, 1040, COLUMN_TOP, COLUMN_BOTTOM);
    HeroesCardsContainer = CardScreenLook::AddCardBoard(
        content, {{1040, BOARD_HEIGHT}, HeroCardPrefab::SIZE, 26, COLUMNS}, "heroesScroll", "HeroesCardsContainer");
    engine::Object* title = object()->Find("lblTitle");
    lblCatalogTitle = title != nullptr ? title->GetComponent<engine::Label>() : nullptr;
    Fields = {{HeroesCardsContainer}, BackButton()};
}

void UICatalogPanel::OnShow() {
    // Looked up again at each show, and null while the scene has no custom panels.
    customizePanel = GameManager::_customPanels != nullptr ? GameManager::_customPanels->CustomizePanel : nullptr;
    Halvane::Utils::UserInterface::SetText(lblCatalogTitle, Global::ApplicationStrings.Catalog.LblCatalogTitle);
}

MenuScreenManager* UICatalogPanel::Controller() const {
    return GameManager::Catalog();
}

void UICatalogPanel::OpenCustomizeHero(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants) {
    if (customizePanel != nullptr) {
        customizePanel->InitPanel(gameManager, panelsManager, hero, levelUpVariants);
    }
}
