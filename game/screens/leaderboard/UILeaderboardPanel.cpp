/*
 * Builds the leaderboard screen's widgets once and then only changes their texts and visibility.
 * Building creates the headings, the two row containers and a fixed set of prize rows, and
 * publishes the containers through Fields for the controller. Each showing applies the configured
 * texts and empties the board, so nothing from an earlier visit is seen while the new answer is on
 * its way. The controller then fills the containers and calls the load and time methods, which can
 * be repeated freely because they set each widget's visibility anew.
 */
#include "game/screens/leaderboard/UILeaderboardPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/leaderboard/LeaderboardManager.h"
#include "game/screens/lists/ListItem.h"
#include "game/screens/lists/ListItemLeaderboardPosition.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ScrollList.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>
#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr float WIDTH = 960;
constexpr float HEADING = 56;
constexpr float RANGE_ROW = 62;
constexpr engine::Color RANGE_BACK = engine::Color::Rgb(0x1D2150);
constexpr engine::Color RANGE_BACK_ALT = engine::Color::Rgb(0x2A2F66);

engine::Label* AddHeading(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                          engine::TextAlign alignment) {
    OutlinedLabel* label = ListRowLook::AddCaption(parent, name, 42, size, at);
    label->alignment = alignment;
    label->color = ScreenTheme::GOLD_TEXT;
    return label;
}

// Both icons take the same place and ShowRewardItem picks one. Measured from the item's centre, a
// 46 wide icon at -75 ends at -52, and the 140 wide label centred at 35 starts at -35, which
// leaves a gap of 17.
RewardItemPrefab AddRewardItem(engine::Object* parent, const std::string& name, float x) {
    RewardItemPrefab item;
    item.root = parent->CreateChild(name);
    engine::SetSize(item.root, {200, RANGE_ROW});
    DialogWidgets::Place(item.root, {x, 0});
    // The amount a little apart from its coin or gem, as on the other prize rows.
    item.imgCoin = ListRowLook::AddPictureAt(item.root, "imgCoin", UITheme::ICON_COINS, 46, {-75, 0});
    item.imgGem = ListRowLook::AddPictureAt(item.root, "imgGem", UITheme::ICON_GEMS, 46, {-75, 0});
    OutlinedLabel* amount = ListRowLook::AddCaption(item.root, "lblReward", 40, {140, RANGE_ROW}, {35, 0});
    amount->alignment = engine::TextAlign::Left;
    item.lblReward = amount;
    return item;
}

// An amount of 0 or less hides the whole item, so a range without gems shows no "0"; the icon and
// text set below then stay invisible under the hidden root.
void ShowRewardItem(const RewardItemPrefab& item, std::int32_t amount, bool coins) {
    UI::Show(item.root, amount > 0);
    UI::Show(item.imgCoin, coins);
    UI::Show(item.imgGem, !coins);
    UI::SetText(item.lblReward, std::to_string(amount));
}

// An empty configured text keeps what the label already shows, at first the English wording from
// BuildContent, so a missing entry never blanks a heading.
void SetTextOr(engine::Label* label, const std::string& text) {
    if (!text.empty()) {
        UI::SetText(label, text);
    }
    UI::Show(label, true);
}

} // namespace

void UILeaderboardPanel::BuildContent(engine::Object* content) {
    // Room for the rows and the prizes: the column reaches nearer the bottom than the kit's.
    engine::SetSize(content, {WIDTH, 1470});
    DialogWidgets::Place(content, {0, -175});
    // The column stacks its children in the order they are created, so moving a block of this
    // method moves it on the screen.
    if (auto* layout = content->GetComponent<engine::VerticalLayout>()) {
        layout->spacing = 14;
    }

    lblYourRank = AddHeading(content, "lblYourRank", {WIDTH, HEADING}, {}, engine::TextAlign::Left);
    UI::SetText(lblYourRank, "Your rank");
    engine::Object* own = content->CreateChild("listItemPlayerPosition");
    engine::SetSize(own, {WIDTH, ListItemLeaderboardPosition::HEIGHT});
    // The container gets a layout of its own because the player's row is added to it later as a
    // list item, just as the scrolling list gets its rows.
    own->AddComponent<engine::VerticalLayout>();
    lblGlobalLeaderboard = AddHeading(content, "lblGlobalLeaderboard", {WIDTH, HEADING}, {}, engine::TextAlign::Left);
    UI::SetText(lblGlobalLeaderboard, "This week's best");
    engine::Object* rows =
        ScrollList::AddColumn(content, "scrollLeaderboard", "leaderboardContainer", {{WIDTH, 500}, {}, 10});

    engine::Object* titleRow = content->CreateChild("rewardsTitle");
    engine::SetSize(titleRow, {WIDTH, HEADING});
    // The two labels share the row without overlapping: with WIDTH 960 the title is 576 wide
    // around -192 and ends at 96, where the time label, 384 wide around 288, begins.
    lblRewardsTitle = AddHeading(titleRow, "lblRewardsTitle", {WIDTH * 0.6f, HEADING}, {-WIDTH * 0.2f, 0},
                                 engine::TextAlign::Left);
    UI::SetText(lblRewardsTitle, "Weekly prizes");
    OutlinedLabel* time = ListRowLook::AddCaption(titleRow, "lblRemainingTime", 42, {WIDTH * 0.4f, HEADING},
                                                  {WIDTH * 0.3f, 0});
    time->alignment = engine::TextAlign::Right;
    lblRemainingTime = time;

    engine::Object* header = content->CreateChild("rewardsHeader");
    engine::SetSize(header, {WIDTH, 48});
    // Uses the same offset and width as the interval labels below, -480 + 170 = -310, so the
    // heading stands over its column; change both together. The reward heading at 170 sits roughly
    // midway between the prize items at 60 and 300.
    lblRank = ListRowLook::AddCaption(header, "lblRank", 36, {300, 48}, {-WIDTH / 2 + 170, 0});
    lblReward = ListRowLook::AddCaption(header, "lblReward", 36, {400, 48}, {170, 0});
    UI::SetText(lblRank, "Rank");
    UI::SetText(lblReward, "Reward");

    // The widgets are made once for all five ranges and later only shown or hidden. Names count
    // from 1 while the index counts from 0: i = 0 makes "RewardForInterval1" with the darker back,
    // i = 1 the second with the lighter one.
    for (int i = 0; i < RANK_RANGES; ++i) {
        RewardForInterval& range = rewardsForIntervals[i];
        range.root = DialogWidgets::AddPanel(content, "RewardForInterval" + std::to_string(i + 1), {WIDTH, RANGE_ROW},
                                             i % 2 == 0 ? RANGE_BACK : RANGE_BACK_ALT, 20)
                         ->object();
        OutlinedLabel* interval =
            ListRowLook::AddCaption(range.root, "LblRewardInterval", 40, {300, RANGE_ROW}, {-WIDTH / 2 + 170, 0});
        range.LblRewardInterval = interval;
        range.RewardItem1 = AddRewardItem(range.root, "RewardItem1", 60);
        range.RewardItem2 = AddRewardItem(range.root, "RewardItem2", 300);
    }
    // The back button (laid out last) stands apart from the prize table instead of reading as one
    // more row of it.
    engine::SetSize(content->CreateChild("spaceBeforeBack"), {WIDTH, 20});
    // The values follow the member order of PublicFields. Rows and own have the same type, so
    // swapping them would still compile and put the lists in each other's place. ShowEmpty reads
    // these fields and has to come after.
    Fields = {BackButton(), rows, own};
    ShowEmpty();
}

void UILeaderboardPanel::OnShow() {
    const LeaderboardStrings& texts = Global::ApplicationStrings.Leaderboard;
    // The title belongs to the screen kit, so it is looked up by name; with no configured text the
    // kit's title stays.
    if (auto* title = object()->Find("lblTitle"); title != nullptr && !texts.Title.empty()) {
        UI::SetText(title->GetComponent<engine::Label>(), texts.Title);
    }
    SetTextOr(lblYourRank, texts.YourRank);
    SetTextOr(lblGlobalLeaderboard, texts.GlobalLeaderboard);
    SetTextOr(lblRewardsTitle, texts.RewardsTitle);
    SetTextOr(lblRank, texts.Rank);
    SetTextOr(lblReward, texts.Reward);
    ShowEmpty();
}

void UILeaderboardPanel::ShowEmpty() {
    ScrollList::Clear(Fields.LeaderboardContainer);
    ScrollList::Clear(Fields.PlayerPosition);
    for (const RewardForInterval& range : rewardsForIntervals) {
        UI::Show(range.root, false);
    }
    UpdateRemainingTime(0);
}

void UILeaderboardPanel::LoadPlayerData(const LeaderboardListElement& element) {
    // Prefab is empty when no row was built for this record, and then there is nothing to mark.
    if (element.Prefab) {
        UI::Show(element.Prefab->ImgBgMyself, true);
    }
}

void UILeaderboardPanel::LoadRewardsList(const std::vector<LeaderboardRankReward>& leaderboardRankRewards) {
    // The smaller count wins: 3 rewards fill three rows and hide the last two, while 7 fill all
    // five and the rest are ignored.
    const std::size_t filled = std::min(leaderboardRankRewards.size(), rewardsForIntervals.size());
    for (std::size_t i = 0; i < rewardsForIntervals.size(); ++i) {
        const RewardForInterval& range = rewardsForIntervals[i];
        UI::Show(range.root, i < filled);
        if (i >= filled) {
            continue;
        }
        const LeaderboardRankReward& reward = leaderboardRankRewards[i];
        // Both ends are always written, so a range for a single rank reads "1 - 1".
        UI::SetText(range.LblRewardInterval, std::to_string(reward.RankMin) + " - " + std::to_string(reward.RankMax));
        UI::Show(range.LblRewardInterval, true);
        // Coins keep to the first item and gems to the second; with no coins the gems do not move
        // over, so the columns stay aligned from row to row.
        ShowRewardItem(range.RewardItem1, reward.CoinsReward, true);
        ShowRewardItem(range.RewardItem2, reward.GemsReward, false);
    }
}

void UILeaderboardPanel::UpdateRemainingTime(std::int64_t remainingTime) {
    // Hiding leaves the old text in the label, which does no harm because a positive time rewrites
    // it in the same call that shows it.
    UI::Show(lblRemainingTime, remainingTime > 0);
    if (remainingTime > 0) {
        UI::SetText(lblRemainingTime, Halvane::Utils::Date::ConvertSecondsToCountdown(static_cast<double>(remainingTime)));
    }
}

MenuScreenManager* UILeaderboardPanel::Controller() const {
    return GameManager::Leaderboard();
}
