/*
 * Makes one day's card and fills it from a DailyRewardDay. Build creates every widget once,
 * including those that exclude each other, and Init then picks which are visible, so Build must
 * come first. Init can run again on the same card, since it sets each state both ways.
 */
#include "game/screens/dailyrewards/DailyRewardElementPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr float RADIUS = 32;
constexpr engine::Color TAKEN_FACE = engine::Color::Rgb(0x3E7A5A);
constexpr engine::Color TODAY_FACE = engine::Color::Rgb(0xF2A93B);
constexpr engine::Color LATER_FACE = engine::Color::Rgb(0x3F5FA8);
constexpr engine::Color BUBBLE = engine::Color::Rgb(0xFFFFFF);
constexpr engine::Color BUBBLE_TEXT = engine::Color::Rgb(0x2A2F66);
} // namespace

// The card is placed under the parent at the given spot, and claimName becomes the name of its
// claim object. Texts stay empty until Init.
DailyRewardElementPrefab* DailyRewardElementPrefab::Build(engine::Object* parent, const std::string& name,
                                                          const std::string& claimName, engine::Vec2 size,
                                                          engine::Vec2 at) {
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, size);
    DialogWidgets::Place(root, at);
    auto* day = root->AddComponent<DailyRewardElementPrefab>();
    day->imgFace = ListRowLook::AddRaisedFace(root, "imgCard", size, LATER_FACE, RADIUS);
    engine::Object* face = day->imgFace->object();
    // Half the height, so offsets follow the card's size: at a height of 300 the day label sits at
    // 150 - 58 = 92 and the bubble at -150 + 46 = -104.
    const float top = size.y / 2;

    OutlinedLabel* label = ListRowLook::AddCaption(face, "LblDay", 46, {size.x - 30, 70}, {0, top - 58});
    label->autoSize = true;
    day->LblDay = label;
    // Coin and gem share one spot because Init shows at most one of them.
    day->ImgCoin = ListRowLook::AddPictureAt(face, "ImgCoin", UITheme::ICON_COINS, 110, {0, 28});
    day->ImgGem = ListRowLook::AddPictureAt(face, "ImgGem", UITheme::ICON_GEMS, 110, {0, 28});
    OutlinedLabel* amount = ListRowLook::AddCaption(face, "LblReward", 56, {size.x - 30, 80}, {0, -62});
    amount->autoSize = true;
    amount->outlineWidth = 4;
    day->LblReward = amount;

    // Over the whole card: a taken day reads as taken at a glance.
    engine::Image* taken = DialogWidgets::AddPanel(root, "Claimed", size, ListRowLook::LOCKED_DIM, RADIUS);
    day->Claimed = taken->object();
    ListRowLook::AddPictureAt(day->Claimed, "imgTick", "twemoji/2705", 100, {0, 10});

    engine::Image* bubble = DialogWidgets::AddPanel(root, "NextReward", {size.x - 24, 64}, BUBBLE, 32);
    DialogWidgets::Place(bubble->object(), {0, -top + 46});
    day->NextReward = bubble->object();
    engine::Label* message = ViewBuilder::AddLabel(bubble->object(), "lblMessageBox", "", 32, {size.x - 44, 56});
    message->color = BUBBLE_TEXT;
    message->fontFamily = UITheme::FONT_TITLE;
    message->autoSize = true;
    day->lblMessageBox = message;

    // As large as the card and clear, so the whole card acts as the button while its face stays
    // visible.
    engine::Object* claim = root->CreateChild(claimName);
    engine::SetSize(claim, size);
    claim->AddComponent<engine::Image>(engine::Color::Clear())->cornerRadius = RADIUS;
    day->btnClaim = claim->AddComponent<engine::Button>();
    return day;
}

void DailyRewardElementPrefab::Init(const DailyRewardDay& day, const std::string& dayText) {
    using Halvane::Utils::String::GetDottedNumber;
    UI::SetText(LblDay, dayText + " " + std::to_string(day.Day));
    UI::Show(Claimed, day.Taken());
    // Gems win over coins: 5 gems with 1200 coins shows the gem and "5" alone. With neither, both
    // pictures are hidden and the amount is empty.
    const bool gems = day.Reward.Gems > 0;
    UI::Show(ImgGem, gems);
    UI::Show(ImgCoin, !gems && day.Reward.Coins > 0);
    UI::SetText(LblReward, gems ? GetDottedNumber(day.Reward.Gems)
                                : day.Reward.Coins > 0 ? GetDottedNumber(day.Reward.Coins) : std::string());
    UI::Show(NextReward, !day.Message.empty());
    UI::SetText(lblMessageBox, day.Message);
    // Taken is tested first, then claimable; other days get the later colour.
    ListRowLook::Recolour(imgFace, day.Taken() ? TAKEN_FACE : day.Claimable() ? TODAY_FACE : LATER_FACE);
    // Visibility and enabling are both set again, so a button disabled earlier works once its day
    // is claimable.
    UI::Show(btnClaim, day.Claimable());
    UI::SetEnabled(btnClaim, day.Claimable());
}
