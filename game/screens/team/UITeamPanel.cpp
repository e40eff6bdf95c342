#include "game/screens/team/UITeamPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/TeamHeroPrefab.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/screens/team/TeamManager.h"
#include "game/screens/team/UITeamBenchPanel.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr float HEADER_Y = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT - 90;
constexpr engine::Vec2 CHANGE{640, 150};
constexpr float CHANGE_Y = -engine::CANVAS_HEIGHT / 2.0f + 120;
constexpr float BOARD_TOP = HEADER_Y - 90;
constexpr float BOARD_BOTTOM = CHANGE_Y + CHANGE.y / 2 + 30;
constexpr engine::Vec2 BOARD{1040, BOARD_TOP - BOARD_BOTTOM};
} // namespace

void UITeamPanel::Build() {
    ViewBuilder::FillWith(object(), UITheme::PANEL);
    CardScreenLook::Header header = CardScreenLook::AddHeader(object(), HEADER_Y, 1000, "btnBack", "lblTitle");
    btnBack = header.back;
    lblTitle = header.title;
    CardsContainerTeamMembers = CardScreenLook::AddCardBoard(object(), BOARD, {0, (BOARD_TOP + BOARD_BOTTOM) / 2},
                                                             TeamHeroPrefab::SIZE, {46, 44}, 2, "teamScroll",
                                                             "CardsContainerTeamMembers");
    btnChangeHero = BattleWidgets::AddButton(object(), "btnChangeHero", "", BattleTheme::BUTTON_GREEN, CHANGE, 64);
    BattleWidgets::Place(btnChangeHero->object(), {0, CHANGE_Y});
    lblChangeHero = BattleWidgets::CaptionOf(btnChangeHero);
    ListRowLook::AddPictureAt(btnChangeHero->object(), "imgSwap", "twemoji/1f504", 90, {-CHANGE.x / 2 + 80, 4});
    Fields = {{CardsContainerTeamMembers}, btnChangeHero, btnBack};
}

void UITeamPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    Fields = {{CardsContainerTeamMembers}, btnChangeHero, btnBack};
    teamBenchPanel = GameManager::_customPanels->TeamBenchPanel;
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    const TeamStrings& texts = Global::ApplicationStrings.Team;
    UI::SetText(lblTitle, texts.Title);
    UI::Show(btnBack, true);
    UI::Show(btnChangeHero, true);
    UI::SetText(lblChangeHero, texts.Change);
    GameManager::Team()->Init();
}

void UITeamPanel::DisposePanel() {
    GameManager::Team()->Dispose();
    HidePanel();
}

void UITeamPanel::OpenHeroesBench(const std::string& teamMemberIndexToChange) {
    if (teamBenchPanel != nullptr) {
        teamBenchPanel->InitPanel(gameManager, panelsManager, teamMemberIndexToChange);
    }
}

void UITeamPanel::ReloadTeamPanelAfterChange() {
    InitPanel(gameManager, panelsManager);
}
