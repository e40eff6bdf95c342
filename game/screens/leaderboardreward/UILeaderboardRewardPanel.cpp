/*
 * Builds the widgets of the leaderboard prize dialog and switches them between three looks:
 * waiting for the answer, a prize to claim, and no prize. BuildContent creates the widgets and
 * keeps pointers to them, so it has to run before the other methods, which work through those
 * pointers. OnShow refreshes the texts and puts the dialog back into the waiting look;
 * UpdateRewardInfoAndClaimability then turns two amounts into what is visible and leaves the claim
 * button's state to SetClaimable.
 */
#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr float WIDTH = 840;
// Just tall enough for the trophy, both prizes and the two buttons, so the box ends under its content.
constexpr engine::Vec2 BOX{920, 1160};
constexpr engine::Color PRIZE_BACK = engine::Color::Rgb(0x1D2150);

// Returns the container, which is shown or hidden as a whole, and hands the amount's label back
// through `amount`, so the caller keeps both without searching for them by name.
engine::Object* AddPrize(engine::Object* parent, const std::string& name, const char* icon, engine::Label** amount,
                         const std::string& labelName) {
    engine::Object* container = DialogWidgets::AddPanel(parent, name, {WIDTH - 120, 130}, PRIZE_BACK, 40)->object();
    // On a panel 720 wide the icon sits at -840 / 2 + 150 = -270, and the 480 wide caption is
    // shifted by 60 to clear it.
    ListRowLook::AddPictureAt(container, "imgIcon", icon, 96, {-WIDTH / 2 + 150, 0});
    OutlinedLabel* label = ListRowLook::AddCaption(container, labelName, 72, {WIDTH - 360, 110}, {60, 0});
    label->color = ScreenTheme::GOLD_TEXT;
    label->outlineWidth = 5;
    *amount = label;
    return container;
}

} // namespace

void UILeaderboardRewardPanel::BuildContent(engine::Object* content) {
    // Both prizes, the claim and the close button need a taller box than the kit's dialogs.
    ViewBuilder::GrowDialog(content, BOX);
    engine::Object* trophy = content->CreateChild("imgTrophyArea");
    engine::SetSize(trophy, {WIDTH, 150});
    ListRowLook::AddPictureAt(trophy, "imgTrophy", "twemoji/1f3c6", 140, {0, 0});
    OutlinedLabel* subtitle = ListRowLook::AddCaption(content, "lblSubtitle", 42, {WIDTH, 110}, {});
    subtitle->wordWrap = true;
    subtitle->color = ListRowLook::TEXT_LIGHT;
    lblSubtitle = subtitle;
    coinsRewardContainer = AddPrize(content, "coinsRewardContainer", UITheme::ICON_COINS, &lblCoinsReward,
                                    "lblCoinsReward");
    gemsRewardContainer = AddPrize(content, "gemsRewardContainer", UITheme::ICON_GEMS, &lblGemsReward,
                                   "lblGemsReward");
    OutlinedLabel* none = ListRowLook::AddCaption(content, "lblNoRewardAvailableYet", 44, {WIDTH, 200}, {});
    none->wordWrap = true;
    none->color = ListRowLook::TEXT_LIGHT;
    lblNoRewardAvailableYet = none;
    engine::Button* claim =
        DialogWidgets::AddButton(content, "btnClaim", "Claim", ScreenTheme::BUTTON_GREEN, {520, 140}, 58);
    lblClaim = DialogWidgets::CaptionOf(claim);
    // Filled in the order PanelArea, BtnClose, BtnClaim. It must come before the update below,
    // which reaches the claim button through Fields.
    Fields = {content->parent(), BackButton(), claim};
    UpdateRewardInfoAndClaimability(0, 0);
    // The update with two zeros has just turned this text on, so it is hidden after that call and
    // not before.
    UI::Show(lblNoRewardAvailableYet, false);
}

void UILeaderboardRewardPanel::OnShow() {
    const LeaderboardRewardStrings& texts = Global::ApplicationStrings.LeaderboardReward;
    auto set = [](engine::Label* label, const std::string& text) {
        // An empty text leaves the caption the label already has, so the button still reads
        // "Claim" when no string is loaded for it.
        if (!text.empty()) {
            UI::SetText(label, text);
        }
    };
    // The title belongs to the dialog's frame and not to the content built here, so it is looked
    // up by its path, and skipped when the path leads nowhere.
    if (auto* title = object()->Find("modalArea/lblTitle")) {
        set(title->GetComponent<engine::Label>(), texts.Title);
    }
    set(lblSubtitle, texts.Subtitle);
    set(lblClaim, texts.Claim);
    set(lblNoRewardAvailableYet, texts.NoRewardAvailableYet);
    UI::Show(lblSubtitle, true);
    // Nothing to claim or to promise before the answer.
    UpdateRewardInfoAndClaimability(0, 0);
    UI::Show(lblNoRewardAvailableYet, false);
}

// Works from the two amounts alone, so it can be called again with new ones. For example 1500
// coins and 0 gems show the coins row, hide the gems row and the no-prize text, and open the claim
// button; 0 and 0 leave just the text. A negative amount counts as none.
void UILeaderboardRewardPanel::UpdateRewardInfoAndClaimability(std::int32_t coinsReward, std::int32_t gemsReward) {
    UI::Show(coinsRewardContainer, coinsReward > 0);
    UI::SetText(lblCoinsReward, Halvane::Utils::String::GetDottedNumber(coinsReward));
    UI::Show(gemsRewardContainer, gemsReward > 0);
    UI::SetText(lblGemsReward, Halvane::Utils::String::GetDottedNumber(gemsReward));
    const bool prize = coinsReward > 0 || gemsReward > 0;
    UI::Show(lblNoRewardAvailableYet, !prize);
    UI::Show(Fields.BtnClaim, prize);
    SetClaimable(prize);
}

// Leaves the button's visibility alone, so a claim under way can close the button to taps while
// the prize stays in sight.
void UILeaderboardRewardPanel::SetClaimable(bool claimable) {
    UI::SetInteractable(Fields.BtnClaim, claimable);
    UI::SetEnabled(Fields.BtnClaim, claimable);
}

MenuScreenManager* UILeaderboardRewardPanel::Controller() const {
    return GameManager::LeaderboardReward();
}
