/*
 * Builds the defeat panel once, hidden, and adapts it each time it opens. Create makes all the
 * parts, including the extra-life offer, and places them for the layout with the offer. Show sets
 * the texts, shows or hides the offer, moves the remaining parts to match, opens the panel and
 * finally guards its buttons against stray taps. The button actions are not bound here.
 */
#include "game/battle/screen/UIGameLostModal.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/ModalButtonsGuard.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace {
// Where the skull, the description and the home button sit with and without the extra-life offer;
// without it the three close up around the middle, so the panel has no hole.
struct LostLayout {
    // Heights from the middle of the dialog box, positive upwards.
    float skullY, descriptionY, homeY;
};
constexpr LostLayout WITH_OFFER{310, 120, -350};
// With the question at -20 and the offer button at -150 hidden, the skull moves down 60, the
// description down 80 and the home button up 130.
constexpr LostLayout WITHOUT_OFFER{250, 40, -220};
} // namespace

UIGameLostModal* UIGameLostModal::Create(engine::Object* parent) {
    engine::Object* root = parent->CreateChild("UIGameLostModal");
    auto* modal = root->AddComponent<UIGameLostModal>();
    ViewBuilder::FillWith(root, engine::Color::Rgb(0x14020A, 0xC8));
    OutlinedLabel* title = nullptr;
    engine::Object* box = DialogWidgets::AddDialog(root, {880, 1060}, BattleTheme::DEFEAT, &title);
    modal->lblTitle = title;
    engine::Image* skull = BattleEffects::AddPicture(box, "imgDefeat", ArtPictures::SKULL, {190, 190});
    DialogWidgets::Place(skull->object(), {0, WITH_OFFER.skullY});
    modal->imgDefeat = skull;
    OutlinedLabel* description = BattleEffects::AddOutlinedLabel(box, "lblDescription", "", 44, {740, 170});
    description->wordWrap = true;
    description->fontFamily = engine::FontCache::BODY;
    DialogWidgets::Place(description->object(), {0, WITH_OFFER.descriptionY});
    modal->lblDescription = description;
    OutlinedLabel* question = BattleEffects::AddOutlinedLabel(box, "lblContinue", "", 52, {740, 80});
    question->color = BattleTheme::GOLD_TEXT;
    DialogWidgets::Place(question->object(), {0, -20});
    modal->lblContinue = question;
    modal->btnContinueAd =
        DialogWidgets::AddButton(box, "btnContinueAd", "", BattleTheme::BUTTON_GREEN, {700, 150}, 46);
    DialogWidgets::Place(modal->btnContinueAd->object(), {0, -150});
    modal->lblContinueAd = DialogWidgets::CaptionOf(modal->btnContinueAd);
    // The caption moves right to leave room for the picture at the left end of the button.
    DialogWidgets::Place(modal->lblContinueAd->object(), {40, 4});
    engine::Image* video =
        BattleEffects::AddPicture(modal->btnContinueAd->object(), "imgAd", ArtPictures::HEART, {80, 80});
    DialogWidgets::Place(video->object(), {-290, 4});
    modal->btnHome = DialogWidgets::AddButton(box, "btnHome", "", BattleTheme::BUTTON_BLUE, {460, 130}, 50);
    DialogWidgets::Place(modal->btnHome->object(), {0, WITH_OFFER.homeY});
    modal->lblHome = DialogWidgets::CaptionOf(modal->btnHome);
    // Stays hidden until Show, which also supplies the texts that are empty so far.
    root->SetActive(false);
    return modal;
}

// Sets every part that depends on the offer in both directions, so a panel opened without it can
// later open with it, and the reverse.
void UIGameLostModal::Show(bool canGetExtraLife) {
    using namespace Halvane::Utils::UserInterface;
    const GameStrings& texts = Global::ApplicationStrings.Game;
    SetText(lblTitle, texts.Defeat);
    SetText(lblDescription, texts.GameLostDescription);
    SetText(lblContinue, texts.ContinueQuestion);
    // The full name is needed: a bare Show would find this class's own member, not the helper.
    Halvane::Utils::UserInterface::Show(lblContinue, canGetExtraLife);
    Halvane::Utils::UserInterface::Show(btnContinueAd, canGetExtraLife);
    Halvane::Utils::UserInterface::Show(lblContinueAd, canGetExtraLife);
    SetText(lblContinueAd, texts.ContinueAd);
    SetText(lblHome, texts.GameLostHome);
    // All three heights come from one layout, so the parts move together and a previous opening
    // leaves no trace.
    const LostLayout& layout = canGetExtraLife ? WITH_OFFER : WITHOUT_OFFER;
    if (imgDefeat != nullptr) {
        DialogWidgets::Place(imgDefeat->object(), {0, layout.skullY});
    }
    DialogWidgets::Place(lblDescription->object(), {0, layout.descriptionY});
    DialogWidgets::Place(btnHome->object(), {0, layout.homeY});
    Halvane::Utils::UserInterface::Show(btnHome, true);
    Halvane::Utils::UserInterface::Show(object(), true);
    // Both buttons are passed even when the offer is hidden; being enabled again does not make it
    // visible. Each opening starts the wait afresh and ends any other routine running on this
    // panel.
    ModalButtonsGuard::DisableForAMoment(this, {btnContinueAd, btnHome});
}

void UIGameLostModal::Hide() {
    Halvane::Utils::UserInterface::Show(object(), false);
}
