/*
 * Checks the state changes on daily quests, login rewards, the wheel and portraits. The tests fill
 * a record through its init, load or set call, change it, and look at the entries. The list
 * records find their entry by type or id, and a change that finds no match throws
 * std::runtime_error instead of doing nothing.
 */
#include "game/data/records/DailyQuests.h"
#include "game/data/records/DailyRewards.h"
#include "game/data/records/PortraitsCatalog.h"
#include "game/data/records/WheelRewards.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyQuests, CompletionQuestAdvancesUpToItsGoal) {
    DailyQuests quests;
    quests.InitDailyQuestsList(3600, {{"SpinWheel", 1, 1, false, 10, 0}, {"CompleteQuests", 5, 4, false, 0, 5}});
    // In spite of its name the call changes the quest: progress goes from 4 to the goal of 5, and
    // the second call leaves it there.
    EXPECT_EQ(quests.GetIncreasedAllQuestsCompleteCounter(), 5);
    EXPECT_EQ(quests.GetIncreasedAllQuestsCompleteCounter(), 5);
    EXPECT_EQ((*quests.DailyQuestsList)[1].CurrentProgress, 5);
    quests.SetDailyQuestClaimed("SpinWheel");
    EXPECT_TRUE((*quests.DailyQuestsList)[0].Claimed);
    EXPECT_THROW(quests.SetDailyQuestClaimed("GainCoins"), std::runtime_error);
}

TEST(DailyQuests, MissingOrDuplicateCompletionQuestIsAnError) {
    DailyQuests quests;
    // InitDailyQuestsList has not run yet, so an absent list must also end in the exception.
    EXPECT_THROW(quests.GetIncreasedAllQuestsCompleteCounter(), std::runtime_error);
    quests.InitDailyQuestsList(0, {{"CompleteQuests", 5, 0, false, 0, 5}, {"CompleteQuests", 5, 0, false, 0, 5}});
    EXPECT_THROW(quests.GetIncreasedAllQuestsCompleteCounter(), std::runtime_error);
}

TEST(DailyRewards, RedeemingTurnsTheCurrentDayPast) {
    DailyRewards rewards;
    rewards.InitLoginRewardsList({{10, 0, "Past"}, {20, 0, "Current"}, {0, 5, "Future"}});
    // Only the "Current" entry changes. The "Future" one is not moved up to take its place, which
    // is why a second call fails.
    rewards.SetDailyRewardRedeemed();
    EXPECT_EQ((*rewards.DailyRewardsList)[1].Type, "Past");
    EXPECT_THROW(rewards.SetDailyRewardRedeemed(), std::runtime_error); // no "Current" left
}

TEST(WheelRewards, SpinAllowedAtZeroOrBelow) {
    WheelRewards wheel;
    // A countdown that has run past zero, here -3, still allows the spin, so a test for exactly 0
    // would be too narrow.
    for (auto [missing, allowed] : {std::pair{0, true}, {-3, true}, {1, false}}) {
        wheel.SetWheelRewardsMissingTime(missing);
        EXPECT_EQ(wheel.CanSpin(), allowed) << missing;
    }
}

TEST(PortraitsCatalog, BuyAndEquipNeedExactlyOnePortrait) {
    PortraitsCatalog portraits;
    portraits.LoadCatalog({{"corvo", "corvo", 5, "GE", false, true}, {"lupa", "lupa", 2, "GE", false, false},
                           {"twin", "twin", 2, "GE", false, false}, {"twin", "twin", 2, "GE", false, false}});
    // Buying sets both flags on this one entry. corvo keeps its equipped flag, so two entries are
    // now equipped and the record does not enforce a single one.
    auto& bought = portraits.BuyPortrait("lupa");
    EXPECT_TRUE(bought.IsBought && bought.IsEquipped);
    EXPECT_TRUE(portraits.GetPortraitsCatalog()[0].IsEquipped); // others untouched
    EXPECT_TRUE(portraits.EquipPortrait("corvo").IsEquipped);
    EXPECT_THROW(portraits.EquipPortrait("nobody"), std::runtime_error);
    // Two entries share this id, and the call must refuse rather than pick the first.
    EXPECT_THROW(portraits.BuyPortrait("twin"), std::runtime_error);
}

} // namespace
