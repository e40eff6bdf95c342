/*
 * Draws the prize wheel and its spin button and leaves the decisions to the controller, which
 * hands in the wait, the prizes and the wheel's angle. BuildContent creates the widgets, OnShow
 * returns them to a locked, empty state for each opening, and ShowModal fills them once the prize
 * list is there. The sectors are children of the wheel picture, so a single rotation turns them
 * all. ShowModal records how many sectors the list filled, and ShowRewardsItems relies on that
 * count.
 */
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/screens/wheelrewards/WheelRewardsManager.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

// Just tall enough for the wheel, the spin button and the close button, so the box keeps clear of
// the top menu.
constexpr engine::Vec2 BOX{1000, 1490};
constexpr float WHEEL = 860;
// The sectors' prizes sit this far out from the hub.
constexpr float PRIZE_RADIUS = WHEEL * 0.31f;
constexpr engine::Vec2 SPIN_BUTTON{600, 170};

// Builds one sector with nothing decided about its prize; ShowModal picks the icon and amount
// later. The index counts from 0 while the object names count from 1.
WheelRewardPrefab AddSector(engine::Object* wheel, int index) {
    WheelRewardPrefab sector;
    sector.root = wheel->CreateChild("WheelReward" + std::to_string(index + 1));
    engine::SetSize(sector.root, {200, 260});
    // Under the pointer when the wheel has turned counter-clockwise by the sector's angle.
    const float radians = WheelSpin::SectorAngle(index) * std::numbers::pi_v<float> / 180.0f;
    // Sine for x and cosine for y measure the angle clockwise from the top: 0 degrees gives {0,
    // 266.6}, straight above the hub, and 90 degrees gives {266.6, 0}, to its right.
    DialogWidgets::Place(sector.root, {PRIZE_RADIUS * std::sin(radians), PRIZE_RADIUS * std::cos(radians)});
    // Leans the prize outwards along its radius. Once the wheel has turned by the same angle the
    // other way, the two rotations cancel and the prize stands upright under the pointer.
    sector.root->SetLocalRotation(-WheelSpin::SectorAngle(index));
    // Both icons share one spot, because ShowModal shows at most one of them.
    sector.imgRewardCoins = ListRowLook::AddPictureAt(sector.root, "imgRewardCoins", UITheme::ICON_COINS, 100, {0, 60});
    sector.imgRewardGems = ListRowLook::AddPictureAt(sector.root, "imgRewardGems", UITheme::ICON_GEMS, 100, {0, 60});
    OutlinedLabel* amount = ListRowLook::AddCaption(sector.root, "lblReward", 54, {220, 80}, {0, -30});
    amount->outlineWidth = 5;
    sector.lblReward = amount;
    return sector;
}

} // namespace

void UIWheelRewardsPanel::BuildContent(engine::Object* content) {
    // The wheel needs a taller box than the kit's dialogs.
    ViewBuilder::GrowDialog(content, BOX);

    engine::Object* area = content->CreateChild("wheelArea");
    engine::SetSize(area, {WHEEL, WHEEL + 60});
    imgWheel = ViewBuilder::AddPicture(area, "imgWheel", "Pictures/Wheel/Wheel", {WHEEL, WHEEL});
    DialogWidgets::Place(imgWheel->object(), {0, -30});
    // Hung under the wheel picture, not beside it, so that SetWheelRotation carries the prizes
    // along.
    engine::Object* sectors = imgWheel->object()->CreateChild("lstWheelRewards");
    engine::SetSize(sectors, {WHEEL, WHEEL});
    for (int i = 0; i < WheelSpin::SECTORS; ++i) {
        lstWheelRewards[i] = AddSector(sectors, i);
    }
    engine::Image* pointer = ViewBuilder::AddPicture(area, "imgPointer", "Pictures/Wheel/Pointer", {110, 138});
    // A child of the area, so it stays still while the wheel turns. The wheel's top edge is at -30
    // + 430 = 400 and the pointer spans 341 to 479, so it overlaps the rim by 59.
    DialogWidgets::Place(pointer->object(), {0, WHEEL / 2 - 20});

    engine::Button* spin = DialogWidgets::AddButton(content, "btnObtainReward", "Spin", ScreenTheme::BUTTON_GREEN,
                                                    SPIN_BUTTON, 60);
    // Locked, it is painted in the locked colour with the wait on it (UpdateObtainRewardButton);
    // the engine's grey over that would only blur the countdown.
    spin->disabledColor = engine::Color::White();
    lblObtainReward = DialogWidgets::CaptionOf(spin);
    // Moved right and narrowed to 450 to make room for the icon at the button's left end.
    DialogWidgets::Place(lblObtainReward->object(), {40, 4});
    engine::SetSize(lblObtainReward->object(), {SPIN_BUTTON.x - 150, SPIN_BUTTON.y - 30});
    constexpr engine::Vec2 ICON_AT{-SPIN_BUTTON.x / 2 + 80, 4};
    // The clapperboard's own green would melt into the button's face: it stands on a dark disc.
    ListRowLook::AddDisc(spin->object(), "imgAdBack", 124, ScreenTheme::DIALOG_INNER, ICON_AT);
    // The two icons lie on the same spot; UpdateObtainRewardButton shows one and hides the other.
    imgAd = ListRowLook::AddPictureAt(spin->object(), "imgAd", "twemoji/1f3ac", 96, ICON_AT);
    imgAdLocked = ListRowLook::AddPictureAt(spin->object(), "imgAdLocked", "twemoji/23f3", 96, ICON_AT);

    // Has to be set before the calls below, since UpdateObtainRewardButton reaches the button
    // through Fields.
    Fields = {content->parent(), spin, BackButton()};
    ResetWheel();
    ShowRewardsItems(false);
    UpdateObtainRewardButton(false);
}

// Clears what the last visit left behind: angle, prizes and countdown. The button shows the spin
// text but stays locked until ShowModal brings the backend's answer. An empty title text keeps the
// title from LOOK.
void UIWheelRewardsPanel::OnShow() {
    const WheelRewardsStrings& texts = Global::ApplicationStrings.WheelRewards;
    if (auto* title = object()->Find("modalArea/lblTitle"); title != nullptr && !texts.Title.empty()) {
        UI::SetText(title->GetComponent<engine::Label>(), texts.Title);
    }
    ResetWheel();
    ShowRewardsItems(false);
    UpdateMissingTime(0);
    UpdateObtainRewardButton(false);
}

void UIWheelRewardsPanel::ShowModal(std::int64_t missingTime, const std::vector<WheelRewardsItem>& rewardsList) {
    UpdateMissingTime(missingTime);
    // Set before ShowRewardsItems, which reads it. A list of six fills six sectors and leaves the
    // last two hidden; from a list of ten the first eight are used.
    filledSectors = static_cast<int>(std::min(rewardsList.size(), lstWheelRewards.size()));
    for (int i = 0; i < filledSectors; ++i) {
        const WheelRewardsItem& item = rewardsList[i];
        const WheelRewardPrefab& sector = lstWheelRewards[i];
        // Coins win when an item has both: 0 coins and 5 gems show "5" with the gem, 100 coins and
        // 5 gems show 100 with the coin. With neither, amount and icons are hidden.
        const std::int32_t amount = item.Coins > 0 ? item.Coins : item.Gems;
        UI::SetText(sector.lblReward, Halvane::Utils::String::GetDottedNumber(amount));
        UI::Show(sector.lblReward, amount > 0);
        UI::Show(sector.imgRewardCoins, item.Coins > 0);
        UI::Show(sector.imgRewardGems, item.Coins <= 0 && item.Gems > 0);
    }
    ShowRewardsItems(true);
    UpdateObtainRewardButton(missingTime <= 0);
}

void UIWheelRewardsPanel::ShowRewardsItems(bool show) {
    for (int i = 0; i < static_cast<int>(lstWheelRewards.size()); ++i) {
        UI::Show(lstWheelRewards[i].root, show && i < filledSectors);
    }
}

// Changes the label alone; locking is up to UpdateObtainRewardButton, so callers that start a wait
// need both. Without a translated text the label falls back to "Spin".
void UIWheelRewardsPanel::UpdateMissingTime(std::int64_t missingTime) {
    const std::string& spin = Global::ApplicationStrings.WheelRewards.ObtainReward;
    UI::SetText(lblObtainReward, missingTime <= 0 ? (spin.empty() ? std::string("Spin") : spin)
                                                  : Halvane::Utils::Date::ConvertSecondsToCountdown(
                                                        static_cast<double>(missingTime)));
    UI::Show(lblObtainReward, true);
}

// Switches taps, colour and icon together, so the button's look cannot drift from whether it can
// be pressed.
void UIWheelRewardsPanel::UpdateObtainRewardButton(bool canObtainReward) {
    UI::SetInteractable(Fields.BtnObtainReward, canObtainReward);
    UI::SetEnabled(Fields.BtnObtainReward, canObtainReward);
    DialogWidgets::PaintButton(Fields.BtnObtainReward,
                               canObtainReward ? ScreenTheme::BUTTON_GREEN : ScreenTheme::BUTTON_LOCKED);
    UI::Show(imgAd, canObtainReward);
    UI::Show(imgAdLocked, !canObtainReward);
}

void UIWheelRewardsPanel::ResetWheel() {
    SetWheelRotation(0);
}

// Positive degrees turn the wheel counter-clockwise. Before BuildContent there is no wheel, and
// the call does nothing.
void UIWheelRewardsPanel::SetWheelRotation(float degrees) {
    if (imgWheel != nullptr) {
        imgWheel->object()->SetLocalRotation(degrees);
    }
}

float UIWheelRewardsPanel::WheelRotation() const {
    return imgWheel != nullptr ? imgWheel->object()->localRotation() : 0.0f;
}

MenuScreenManager* UIWheelRewardsPanel::Controller() const {
    return GameManager::WheelRewards();
}
