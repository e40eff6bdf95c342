/*
 * Builds the pause dialog once and afterwards only refills and toggles it. Create puts a coloured
 * backdrop, a box with a title and two buttons under a new root object and keeps pointers to the
 * parts that change. Show writes the current texts into them before the root becomes visible, and
 * Hide switches the root off again.
 */
#include "game/battle/screen/UIGamePausedModal.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

UIGamePausedModal* UIGamePausedModal::Create(engine::Object* parent) {
    engine::Object* root = parent->CreateChild("UIGamePausedModal");
    auto* modal = root->AddComponent<UIGamePausedModal>();
    ViewBuilder::FillWith(root, engine::Color::Rgb(0x05061A, 0xB8));
    OutlinedLabel* title = nullptr;
    engine::Object* box = DialogWidgets::AddDialog(root, {760, 620}, BattleTheme::PAUSE, &title);
    modal->lblTitle = title;
    modal->btnResumeGame =
        DialogWidgets::AddButton(box, "btnResumeGame", "", BattleTheme::BUTTON_GREEN, {560, 150}, 60);
    DialogWidgets::Place(modal->btnResumeGame->object(), {0, 40});
    modal->lblResumeGame = DialogWidgets::CaptionOf(modal->btnResumeGame);
    modal->btnGiveUp =
        DialogWidgets::AddButton(box, "btnGiveUp", "", BattleTheme::BUTTON_RED, {560, 130}, 52);
    DialogWidgets::Place(modal->btnGiveUp->object(), {0, -160});
    modal->lblGiveUp = DialogWidgets::CaptionOf(modal->btnGiveUp);
    // The button captions are still blank here, so the panel stays hidden until Show has filled
    // them.
    root->SetActive(false);
    return modal;
}

void UIGamePausedModal::Show() {
    using namespace Halvane::Utils::UserInterface;
    const GameStrings& texts = Global::ApplicationStrings.Game;
    SetText(lblTitle, texts.Pause);
    SetText(lblResumeGame, texts.ResumeGame);
    SetText(lblGiveUp, texts.GiveUp);
    // Needs the full name: inside this class a plain Show finds the member without parameters
    // first, and the helper is hidden.
    Halvane::Utils::UserInterface::Show(object(), true);
}

void UIGamePausedModal::Hide() {
    Halvane::Utils::UserInterface::Show(object(), false);
}
