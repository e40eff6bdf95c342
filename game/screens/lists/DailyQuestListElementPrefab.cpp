/*
 * Builds the template row of a daily quest and updates a row's picture, bar and state.
 * BuildTemplate stacks the widgets for every state in one tree and keeps raw pointers to them in
 * the row component; a clone of the tree then needs RemapReferences before the other methods touch
 * its widgets. SetMissionType picks the picture, SetProgress sizes the gold fill, and ShowProgress
 * switches between the bar and the claim button. The reward pictures and the claimed mark are left
 * to the code that fills the row.
 */
#include "game/screens/lists/DailyQuestListElementPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/data/records/CustomEnums.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/utils/UtilsUserInterface.h"

#include <algorithm>
#include <array>
#include <utility>

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 ROW{860, 200};
constexpr engine::Vec2 CARD{850, 192};
constexpr float RADIUS = 34;
constexpr engine::Color INCOMPLETE = engine::Color::Rgb(0x3F5FA8);
constexpr engine::Color COMPLETE = engine::Color::Rgb(0x3E9E57);
constexpr engine::Color TRACK = engine::Color::Rgb(0x141A38);
constexpr engine::Color FILL = engine::Color::Rgb(0xFFC93C);
// The row has three columns around the card's centre: the mission disc from -405 to -255, the text
// and bar from -245 to 195, and the reward from 235 to 405. Widening one means moving its
// neighbours.
constexpr float TEXT_X = -25;
constexpr float TEXT_WIDTH = 440;
constexpr engine::Vec2 BAR{440, 58};
// 12 less than the track leaves 6 of it visible at each end of a full bar.
constexpr float FILL_WIDTH = BAR.x - 12;
constexpr float BAR_Y = -50;
constexpr float REWARD_X = 320;

// The first entry doubles as the fallback for unknown types and as the template's initial picture,
// so its place in the table matters.
constexpr std::array<std::pair<std::string_view, const char*>, 5> MISSION_PICTURES{{
    {DailyQuestsType::CompleteQuests, "twemoji/1f3af"},
    {DailyQuestsType::WinStoryModeMatch, "twemoji/2694"},
    {DailyQuestsType::EndlessModeTotalScore, "twemoji/1f3c6"},
    {DailyQuestsType::SpinWheel, "twemoji/1f3a1"},
    {DailyQuestsType::GainCoins, "twemoji/1f4b0"},
}};
constexpr float MISSION_SIZE = 110;

} // namespace

std::unique_ptr<engine::Object> DailyQuestListElementPrefab::BuildTemplate() {
    auto root = std::make_unique<engine::Object>("DailyQuestListElementPrefab");
    engine::SetSize(root.get(), ROW);
    auto* row = root->AddComponent<DailyQuestListElementPrefab>();
    // Both faces fill the same place and are created before the content, so they lie behind it;
    // ShowProgress leaves one of them visible.
    row->imgBgIncomplete = ListRowLook::AddRaisedFace(root.get(), "imgBgIncomplete", CARD, INCOMPLETE, RADIUS);
    row->imgBgComplete = ListRowLook::AddRaisedFace(root.get(), "imgBgComplete", CARD, COMPLETE, RADIUS);

    // Laid over the face, which stands a little above the lip's centre: the bar, the claim button
    // and the amount keep inside the face instead of running onto its lower edge.
    engine::Object* face = root->CreateChild("content");
    engine::SetSize(face, CARD);
    DialogWidgets::Place(face, {0, 4});
    ListRowLook::AddDisc(face, "imgMissionBack", 150, engine::Color::Rgb(0x000000, 0x40), {-CARD.x / 2 + 95, 0});
    row->ImgMissionType =
        ListRowLook::AddPictureAt(face, "ImgMissionType", MISSION_PICTURES[0].second, MISSION_SIZE, {-CARD.x / 2 + 95, 0});

    // Two lines of title stand clear of the bar and of the claim button beneath them.
    OutlinedLabel* title = ListRowLook::AddCaption(face, "LblTitle", 38, {TEXT_WIDTH, 96}, {TEXT_X, 42});
    title->alignment = engine::TextAlign::Left;
    title->wordWrap = true;
    // A long title wraps first and may then shrink from 38 down to 28 to fit its box of 440 by 96.
    title->autoSize = true;
    title->minFontSize = 28;
    row->LblTitle = title;

    row->ImgProgressBarBg = DialogWidgets::AddPanel(face, "ImgProgressBarBg", BAR, TRACK, BAR.y / 2);
    DialogWidgets::Place(row->ImgProgressBarBg->object(), {TEXT_X, BAR_Y});
    // The slider keeps the value; the gold fill over the track is what the player reads.
    engine::Object* slider = face->CreateChild("SliderProgressBar");
    engine::SetSize(slider, {FILL_WIDTH, BAR.y - 8});
    DialogWidgets::Place(slider, {TEXT_X, BAR_Y});
    row->SliderProgressBar = slider->AddComponent<engine::Slider>();
    // With its three colours clear the slider draws nothing, and with interactable off the player
    // can't drag it.
    row->SliderProgressBar->trackColor = engine::Color::Clear();
    row->SliderProgressBar->fillColor = engine::Color::Clear();
    row->SliderProgressBar->handleColor = engine::Color::Clear();
    row->SliderProgressBar->interactable = false;
    // The radius is half the height, 23 of 46, which gives round ends. SetProgress replaces this
    // size and sets the position.
    row->ImgProgressBarFg = DialogWidgets::AddPanel(face, "ImgProgressBarFg", {FILL_WIDTH, BAR.y - 12}, FILL, (BAR.y - 12) / 2);
    engine::Image* shine = DialogWidgets::AddPanel(row->ImgProgressBarFg->object(), "imgShine", {FILL_WIDTH - 20, 10},
                                                   engine::Color::Rgb(0xFFFFFF, 0x50), 5);
    DialogWidgets::Place(shine->object(), {0, 10});
    // Added after the fill, so the figures stay readable on top of it.
    OutlinedLabel* figures = ListRowLook::AddCaption(face, "lblProgressBar", 36, {BAR.x - 20, BAR.y}, {TEXT_X, BAR_Y});
    figures->autoSize = true;
    row->lblProgressBar = figures;

    // The button takes the bar's place: 70 high around -50, it reaches from -85 to -15, inside the
    // card's lower edge at -96 and below the title box, which ends at -6.
    row->BtnClaim = DialogWidgets::AddButton(face, "BtnClaim", "", ScreenTheme::BUTTON_ORANGE, {320, 70});
    DialogWidgets::Place(row->BtnClaim->object(), {TEXT_X, BAR_Y});
    OutlinedLabel* claim = ListRowLook::AddCaption(row->BtnClaim->object(), "lblClaim", 42, {300, 60}, {0, 3});
    claim->autoSize = true;
    row->lblClaim = claim;

    OutlinedLabel* subtitle = ListRowLook::AddCaption(face, "LblSubTitle", 30, {170, 50}, {REWARD_X, 62});
    subtitle->color = ListRowLook::TEXT_LIGHT;
    subtitle->autoSize = true;
    row->LblSubTitle = subtitle;
    // Coins and gems share one spot, so only the picture of the quest's own reward should be
    // shown.
    row->ImgRewardCoins = ListRowLook::AddPictureAt(face, "ImgRewardCoins", UITheme::ICON_COINS, 80, {REWARD_X, 5});
    row->ImgRewardGems = ListRowLook::AddPictureAt(face, "ImgRewardGems", UITheme::ICON_GEMS, 80, {REWARD_X, 5});
    OutlinedLabel* quantity = ListRowLook::AddCaption(face, "LblRewardQty", 46, {170, 64}, {REWARD_X, -60});
    quantity->autoSize = true;
    row->LblRewardQty = quantity;
    // Where the claim button stood: the quest reads done and paid.
    row->ImgClaimed = ListRowLook::AddPictureAt(face, "ImgClaimed", "twemoji/2705", 72, {TEXT_X, BAR_Y});
    return root;
}

// The picture starts as the first entry and is replaced on a match, so an empty or unknown type
// still gets a picture, and a reused row doesn't keep its old one.
void DailyQuestListElementPrefab::SetMissionType(const std::string& questType) {
    const char* picture = MISSION_PICTURES[0].second;
    for (const auto& [type, reference] : MISSION_PICTURES) {
        if (type == questType) {
            picture = reference;
        }
    }
    DialogWidgets::SetPicture(ImgMissionType, picture, {MISSION_SIZE, MISSION_SIZE});
}

void DailyQuestListElementPrefab::SetProgress(float value) {
    if (SliderProgressBar != nullptr) {
        SliderProgressBar->SetValueWithoutNotify(value);
        // The value is read back so the fill shows what the slider really holds. Without a slider
        // the caller's value is used as it is and must already lie between 0 and 1.
        value = SliderProgressBar->value();
    }
    if (ImgProgressBarFg == nullptr) {
        return;
    }
    // Never thinner than its round ends; nothing at all before the first step.
    const float height = BAR.y - 12;
    // Half way gives 428 * 0.5 = 214; at 0.05 the share would be 21.4, so the minimum of 46
    // applies, a full circle.
    const float width = std::max(height, FILL_WIDTH * value);
    engine::SetSize(ImgProgressBarFg->object(), {width, height});
    // The fill is placed by its centre, so the centre moves with the width to hold the left edge
    // at -25 - 214 = -239. At half way it is -239 + 107 = -132.
    DialogWidgets::Place(ImgProgressBarFg->object(), {TEXT_X - FILL_WIDTH / 2 + width / 2, BAR_Y});
    // At 0 the minimum width would still show a gold circle, so the colour is cleared; any later
    // progress sets it back.
    ImgProgressBarFg->color = value > 0 ? FILL : engine::Color::Clear();
    // The shine is an object with its own colour, so clearing the fill doesn't hide it. It is kept
    // 20 shorter than the fill to stay off the round ends.
    if (engine::Object* shine = ImgProgressBarFg->object()->Find("imgShine")) {
        engine::SetSize(shine, {std::max(0.0f, width - 20), 10});
        shine->SetActive(value > 0);
    }
}

void DailyQuestListElementPrefab::ShowProgress(bool complete, bool claimable) {
    // The face's parent is switched, not the face, so the raised edge around it disappears too.
    UI::Show(imgBgComplete != nullptr ? imgBgComplete->object()->parent() : nullptr, complete);
    UI::Show(imgBgIncomplete != nullptr ? imgBgIncomplete->object()->parent() : nullptr, !complete);
    UI::Show(ImgProgressBarBg, !complete);
    UI::Show(ImgProgressBarFg, !complete);
    UI::Show(SliderProgressBar, !complete);
    UI::Show(lblProgressBar, !complete);
    // The claim button follows its own flag: a quest that is complete but not claimable shows
    // neither bar nor button, which leaves the place free for the claimed mark.
    UI::Show(BtnClaim, claimable);
    UI::SetInteractable(BtnClaim, claimable);
    UI::SetEnabled(BtnClaim, claimable);
}

// A clone's fields start out pointing at the template's widgets, and the map turns each into the
// clone's own counterpart. A new widget pointer must be added here, or a row would change the
// template instead of itself.
void DailyQuestListElementPrefab::RemapReferences(const engine::CloneMap& map) {
    imgBgIncomplete = map.Map(imgBgIncomplete);
    imgBgComplete = map.Map(imgBgComplete);
    ImgMissionType = map.Map(ImgMissionType);
    LblTitle = map.Map(LblTitle);
    LblSubTitle = map.Map(LblSubTitle);
    ImgProgressBarBg = map.Map(ImgProgressBarBg);
    ImgProgressBarFg = map.Map(ImgProgressBarFg);
    SliderProgressBar = map.Map(SliderProgressBar);
    lblProgressBar = map.Map(lblProgressBar);
    LblRewardQty = map.Map(LblRewardQty);
    ImgRewardCoins = map.Map(ImgRewardCoins);
    ImgRewardGems = map.Map(ImgRewardGems);
    ImgClaimed = map.Map(ImgClaimed);
    BtnClaim = map.Map(BtnClaim);
    lblClaim = map.Map(lblClaim);
}
