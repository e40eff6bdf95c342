#include "game/screens/team/UITeamBenchPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/cards/CardScreenLook.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/team/TeamBenchManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Color RIBBON = engine::Color::Rgb(0x4CBF4F);
constexpr engine::Vec2 DIALOG{1010, 1420};
constexpr float DIALOG_Y = -160;
} // namespace

void UITeamBenchPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    // The dimmed backdrop takes the taps meant for the team screen beneath.
    modalBackground = object()->CreateChild("modalBackground");
    ViewBuilder::FillWith(modalBackground, BattleTheme::SHADOW.WithAlpha(0.7f));
    OutlinedLabel* title = nullptr;
    engine::Object* box = BattleWidgets::AddDialog(object(), DIALOG, RIBBON, &title);
    modalCustomize = box->parent();
    BattleWidgets::Place(modalCustomize, {0, DIALOG_Y});
    lblTitle = title;
    title->autoSize = true;
    // The cards lie on the dialog's inner board.
    heroesBenchContainer = CardScreenLook::AddCardBoard(box, {DIALOG.x - 48, DIALOG.y - 190}, {0, -60},
                                                        HeroCardPrefab::SIZE, {20, 26}, 3, "benchScroll",
                                                        "heroesBenchContainer");
    btnBack = BattleWidgets::AddButton(box, "btnBack", "X", BattleTheme::BUTTON_RED, {120, 120}, 64);
    BattleWidgets::Place(btnBack->object(), {DIALOG.x / 2 - 36, DIALOG.y / 2 + 4});
    Fields = {{heroesBenchContainer}, btnBack};
}

void UITeamBenchPanel::InitPanel(GameManager*, Halvane::PanelsManager*) {}

void UITeamBenchPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher,
                                 const std::string& teamMemberIndexToChange) {
    Remember(hub, switcher);
    Fields = {{heroesBenchContainer}, btnBack};
    UI::Show(modalCustomize, true);
    UI::Show(modalBackground, true);
    UI::SetText(lblTitle, Global::ApplicationStrings.Customize.Title);
    panelsManager->ShowPanels({this});
    GameManager::TeamBench()->Init(teamMemberIndexToChange);
}

void UITeamBenchPanel::DisposePanel() {
    GameManager::TeamBench()->Dispose();
    HidePanel();
}
