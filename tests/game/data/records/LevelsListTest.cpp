/*
 * Checks how one backend answer becomes three stage lists with their highest unlocked levels, how
 * a won level unlocks the next, and how a match tracks its extra life. Levels builds the list part
 * of an answer, ApplyLevelsResult loads it, and the queries then go by stage name. The level index
 * doubles as the measure of progress: it is compared with the stage's maximum to decide on
 * unlocking.
 */
#include "game/data/records/CustomMatch.h"
#include "game/data/records/LevelsList.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

json Levels(int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        // LevelIndex 77 is a decoy: the index read back must be the position in the list.
        // EnemyLevel is written as text, and Extra is a key to be ignored.
        list.push_back({{"LevelName", "L" + std::to_string(i)},
                        {"Enemies", {"corvo_xmas", "lupa", "orso", "volpe"}},
                        {"EnemyLevel", std::to_string(i + 1)},
                        {"LevelIndex", 77},
                        {"Extra", true}});
    }
    return list;
}

TEST(LevelsList, ReadsStagesNumbersLevelsAndMaxima) {
    LevelsList levels;
    // The maxima come as a number for Stage1, as text for Stage2 and not at all for Stage3.
    levels.ApplyLevelsResult({{"Stage1Levels", Levels(10)}, {"Stage2Levels", Levels(2)},
                              {"Stage3Levels", Levels(1)}, {"Stage1", 9}, {"Stage2", "1"}});
    ASSERT_EQ(levels.GetLevelsCount("Stage1"), 10);
    const auto& level = levels.GetStage1Levels()[4];
    EXPECT_EQ(level.LevelIndex, 4);
    EXPECT_EQ(level.LevelWorld, "Stage1");
    EXPECT_EQ(level.LevelName, "L4");
    EXPECT_EQ(level.EnemyLevel, 5);
    EXPECT_EQ(level.Enemies[0], "corvo_xmas");
    EXPECT_EQ(levels.GetStage3Levels()[0].LevelWorld, "Stage3");
    EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage1"), 9);
    EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage2"), 1);
    EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage3"), 0); // absent
    EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage4"), 0);
    EXPECT_EQ(levels.GetLevelsCount("Stage4"), 0);
}

TEST(LevelsList, UnlockingFollowsTheNewestPlayableLevel) {
    LevelsList levels;
    levels.ApplyLevelsResult({{"Stage1Levels", Levels(10)}, {"Stage2Levels", Levels(0)},
                              {"Stage3Levels", Levels(0)}, {"Stage1", 9}});
    EXPECT_FALSE(levels.HasToIncreaseMaxUnlockedLevel(2, "Stage1"));
    // Index 9 equals the maximum of 9, so winning it unlocks one more; index 2 lies below and
    // changes nothing.
    ASSERT_TRUE(levels.HasToIncreaseMaxUnlockedLevel(9, "Stage1"));
    levels.IncreaseMaxUnlockedLevel("Stage1");
    EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage1"), 10);
    EXPECT_FALSE(levels.HasToIncreaseMaxUnlockedLevel(9, "Stage1"));
    // Index 10 equals the new maximum, but ten levels have the indices 0 to 9, so nothing is left
    // to unlock.
    EXPECT_FALSE(levels.HasToIncreaseMaxUnlockedLevel(10, "Stage1"));
    // An unknown stage must be passed over without an exception.
    levels.IncreaseMaxUnlockedLevel("Nowhere");
}

TEST(LevelsList, MalformedOrMissingListFailsAfterTheReset) {
    const json bad[] = {
        {{"Stage1Levels", Levels(2)}, {"Stage2Levels", Levels(1)}},
        {{"Stage1Levels", Levels(2)}, {"Stage2Levels", "oops"}, {"Stage3Levels", Levels(1)}},
        {{"Stage1Levels", Levels(2)}, {"Stage2Levels", Levels(1)}, {"Stage3Levels", Levels(1)}, {"Stage1", "x"}},
        json::array(),
    };
    for (const auto& result : bad) {
        LevelsList levels;
        // A good answer goes in first, so the empty list and the zero below prove a reset. In the
        // second and third rows Stage3Levels is readable, yet it must not survive the error
        // elsewhere.
        levels.ApplyLevelsResult({{"Stage1Levels", Levels(3)}, {"Stage2Levels", Levels(3)},
                                  {"Stage3Levels", Levels(3)}, {"Stage1", 2}});
        EXPECT_THROW(levels.ApplyLevelsResult(result), RecordReadError) << result;
        EXPECT_TRUE(levels.GetStage3Levels().empty());
        EXPECT_EQ(levels.GetMaxUnlockedLevel("Stage1"), 0);
    }
}

TEST(CustomMatch, ExtraLifeAndCurrentLevel) {
    CustomMatch match;
    // Before a level is chosen, the current one is an empty level, not an error.
    EXPECT_TRUE(match.GetCurrentLevel().LevelName.empty());
    match.ResetCurrentMatch();
    EXPECT_TRUE(match.CanUseExtraLife());
    match.UseExtraLife();
    EXPECT_FALSE(match.CanUseExtraLife());
    // The life can be used once, and a reset gives it back.
    match.ResetCurrentMatch();
    EXPECT_TRUE(match.CanUseExtraLife());
    match.SetGameType(CustomEnums::GameType::Endless);
    EXPECT_EQ(match.GetGameType(), CustomEnums::GameType::Endless);
}

} // namespace
