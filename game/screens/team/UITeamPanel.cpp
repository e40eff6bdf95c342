/*
 * Builds the team screen's widgets and passes requests on to the bench. BuildContent runs before
 * the rest and leaves the widgets in Fields; OnShow writes the texts and finds the bench panel,
 * which OpenHeroesBench then uses. Filling the card board is left to the controller.
 */
#include "game/screens/team/UITeamPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/TeamHeroPrefab.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/screens/team/TeamManager.h"
#include "game/screens/team/UITeamBenchPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 CHANGE{640, 140};
// Both edges count from the canvas centre: the column starts 220 under the top menu and ends 24
// above the canvas's lower edge.
constexpr float COLUMN_TOP = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT - 220;
constexpr float COLUMN_BOTTOM = -engine::CANVAS_HEIGHT / 2.0f + 24;
// The board, then the change button, then the kit's back button.
constexpr float BOARD_HEIGHT = COLUMN_TOP - COLUMN_BOTTOM - CHANGE.y - UITheme::BUTTON_SIZE.y - 2 * UITheme::SPACING;
} // namespace

void UITeamPanel::BuildContent(engine::Object* content) {
    CardScreenLook::MakeSheetOpaque(object());
    CardScreenLook::FitColumn(content, 1040, COLUMN_TOP, COLUMN_BOTTOM);
    CardsContainerTeamMembers = CardScreenLook::AddCardBoard(
        content, {{1040, BOARD_HEIGHT}, TeamHeroPrefab::SIZE, 40, 2}, "teamScroll", "CardsContainerTeamMembers");
    btnChangeHero = DialogWidgets::AddButton(content, "btnChangeHero", "", ScreenTheme::BUTTON_GREEN, CHANGE, 60);
    lblChangeHero = DialogWidgets::CaptionOf(btnChangeHero);
    // -640 / 2 + 76 = -244 is the picture's centre, so its left side lies 34 inside the button.
    ListRowLook::AddPictureAt(btnChangeHero->object(), "imgSwap", "twemoji/1f504", 84, {-CHANGE.x / 2 + 76, 4});
    engine::Object* title = object()->Find("lblTitle");
    lblTitle = title != nullptr ? title->GetComponent<engine::Label>() : nullptr;
    Fields = {{CardsContainerTeamMembers}, btnChangeHero, BackButton()};
}

// The bench panel is looked up at each showing, so it need not exist yet when this screen is
// built.
void UITeamPanel::OnShow() {
    teamBenchPanel = GameManager::_customPanels != nullptr ? GameManager::_customPanels->TeamBenchPanel : nullptr;
    const TeamStrings& texts = Global::ApplicationStrings.Team;
    UI::SetText(lblTitle, texts.Title);
    UI::Show(BackButton(), true);
    UI::Show(btnChangeHero, true);
    UI::SetText(lblChangeHero, texts.Change);
}

MenuScreenManager* UITeamPanel::Controller() const {
    return GameManager::Team();
}

// Does nothing until OnShow has found a bench panel. The bench gets the same hub and switcher as
// this screen.
void UITeamPanel::OpenHeroesBench(const std::string& teamMemberIndexToChange) {
    if (teamBenchPanel != nullptr) {
        teamBenchPanel->InitPanel(gameManager, panelsManager, teamMemberIndexToChange);
    }
}

// Runs the normal opening again with the hub and switcher already held.
void UITeamPanel::ReloadTeamPanelAfterChange() {
    InitPanel(gameManager, panelsManager);
}
