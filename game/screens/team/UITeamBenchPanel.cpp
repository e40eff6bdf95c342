/*
 * Lays out the bench as a box over the team screen and opens it for one slot. BuildContent
 * enlarges the kit's dialog, moves its title bar and fills the rest with the board for the hero
 * cards. InitPanel then shows the box and hands the slot on to the bench's controller.
 */
#include "game/screens/team/UITeamBenchPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/team/TeamBenchManager.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
// Wider and taller than the kit's usual dialog: three cards to a row. It stands under the team
// screen's title and over its buttons down to the bottom one, so neither shows half.
constexpr engine::Vec2 BOX{1020, 1530};
constexpr float BOX_Y = -175;
constexpr float TITLE_BAR = 160;
} // namespace

void UITeamBenchPanel::BuildContent(engine::Object* content) {
    modalBackground = object();
    // The content's parent is the dialog box itself, so resizing it changes the whole frame.
    modalCustomize = content->parent();
    engine::SetSize(modalCustomize, BOX);
    engine::SetPosition(modalCustomize, {0, BOX_Y});
    // Counted from the box's centre: 1530 / 2 - 160 / 2 = 685, flush with the upper edge.
    const float barY = BOX.y / 2 - TITLE_BAR / 2;
    if (engine::Object* bar = modalCustomize->Find("titlebar")) {
        engine::SetSize(bar, {BOX.x, TITLE_BAR});
        engine::SetPosition(bar, {0, barY});
    }
    if (engine::Object* title = modalCustomize->Find("lblTitle")) {
        engine::SetPosition(title, {0, barY});
        lblTitle = title->GetComponent<engine::Label>();
    }
    // With top at 585 and bottom at -735 the content is 1320 high and centred at -75.
    const float top = BOX.y / 2 - TITLE_BAR - 20;
    const float bottom = -BOX.y / 2 + 30;
    engine::SetSize(content, {BOX.x - 40, top - bottom});
    engine::SetPosition(content, {0, (top + bottom) / 2});
    // Keeps room for one kit button and the gap next to it.
    const float boardHeight = top - bottom - UITheme::BUTTON_SIZE.y - UITheme::SPACING;
    heroesBenchContainer = CardScreenLook::AddCardBoard(
        content, {{BOX.x - 40, boardHeight}, HeroCardPrefab::SIZE, 20, COLUMNS}, "benchScroll", "heroesBenchContainer");
    Fields = {{heroesBenchContainer}, BackButton()};
}

MenuScreenManager* UITeamBenchPanel::Controller() const {
    return GameManager::TeamBench();
}

// The controller starts last, once the box is visible and titled.
void UITeamBenchPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher,
                                 const std::string& teamMemberIndexToChange) {
    ShowScreen(hub, switcher);
    UI::Show(modalCustomize, true);
    UI::Show(modalBackground, true);
    UI::SetText(lblTitle, Global::ApplicationStrings.Customize.Title);
    GameManager::TeamBench()->Init(teamMemberIndexToChange);
}
