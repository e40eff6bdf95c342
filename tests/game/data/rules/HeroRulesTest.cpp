/*
 * Checks hero stat growth and its inverse. One level adds a percentage of the base, rounded to a
 * whole number with halves to even. A stat at a level is the base plus that increase for each
 * level above 1, and GetBaseHeroStat finds the base again from the grown stat. Because the
 * increase is rounded before it is multiplied, growth is not proportional to the base, and
 * dividing by a growth factor does not undo it.
 */
#include "game/data/rules/HeroRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct IncreaseCase {
    int base;
    int percentage;
    int increase;
};

TEST(HeroRules, LevelUpIncreaseRoundsHalvesToEven) {
    // 25 x 10 % = 2.5 goes to 2 and 35 x 10 % = 3.5 goes to 4; negative halves mirror this.
    const IncreaseCase cases[] = {
        {25, 10, 2},   {35, 10, 4},  {15, 10, 2},   {45, 10, 4}, {100, 10, 10}, {24, 10, 2},
        {26, 10, 3},   {0, 10, 0},   {190, 0, 0},   {-25, 10, -2}, {-35, 10, -4}, {-26, 10, -3},
        {INT_MAX, 100, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " at " << c.percentage << "%");
        EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(c.base, c.percentage), c.increase);
        // As a float INT_MAX becomes 2147483648, one above the int range, so the last row also
        // needs the result to be capped.
        EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(static_cast<float>(c.base), c.percentage), c.increase);
    }
}

TEST(HeroRules, HitPointIncreaseUsesTheDecimalTheFloatPrints) {
    // 12.5 x 20 % = 2.5 exactly, which goes to 2; 0.1f is 0.100000001..., but as a decimal 0.1,
    // so 0.1 x 500 % lands on 0.5 and goes to 0.
    EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(12.5f, 20), 2);
    EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(0.1f, 500), 0);
    EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(0.3f, 500), 2);
    // The cap applies to the increase, not to the stat: 3.0e9 is beyond an int, but a tenth of it
    // fits.
    EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(3.0e9f, 10), 300000000);
    EXPECT_EQ(HeroRules::GetLevelUpIncreaseValue(3.0e30f, 10), INT_MAX);
}

TEST(HeroRules, MaxStatIsNinetyEightIncreasesAboveBase) {
    // Level 1 carries no increase, so the top level, 99, has 98 of them: 25 + 196 = 221.
    EXPECT_EQ(HeroRules::GetMaxHeroStat(25, 10), 25 + 98 * 2);
    EXPECT_EQ(HeroRules::GetMaxHeroStat(35, 10), 35 + 98 * 4);
    EXPECT_FLOAT_EQ(HeroRules::GetMaxHeroStat(1000.0f, 10), 1000.0f + 98 * 100);
    EXPECT_EQ(HeroRules::GetMaxHeroStat(INT_MAX / 2, 100), INT_MAX);
}

TEST(HeroRules, StatAtLevelAddsOneIncreasePerLevelAndClampsTheLevel) {
    EXPECT_EQ(HeroRules::GetHeroStatAtLevel(100, 10, 1), 100);
    EXPECT_EQ(HeroRules::GetHeroStatAtLevel(100, 10, 10), 190);
    // Levels outside the range are pulled to the nearest end: 0 counts as 1, and 500 as the top
    // level.
    EXPECT_EQ(HeroRules::GetHeroStatAtLevel(100, 10, 0), 100);
    EXPECT_EQ(HeroRules::GetHeroStatAtLevel(100, 10, 500), HeroRules::GetMaxHeroStat(100, 10));
}

struct BaseCase {
    int stat;
    int level;
    int percentage;
    int base;
};

TEST(HeroRules, BaseStatUndoesTheLevelGrowth) {
    // The growth factor in the notes is 1 + (level - 1) x percentage / 100. At -100 % it is 0 for
    // level 2 and -1 for level 3, where no base can be worked back.
    const BaseCase cases[] = {
        {190, 10, 10, 100}, // 100 + 9 x 10
        {100, 1, 10, 100},  // a level-1 hero keeps its stats
        {130, 50, 5, 32},   // 32 + 49 x 2: a linear undo reads 37
        {61, 50, 5, 12},    // 12 + 49 x 1: a linear undo reads 17
        {199, 10, 10, 105}, // no base grows to 199: 105 grows to 195, 106 to 205
        {50, 2, -100, 50},  // a growth factor of 0 keeps the stat
        {50, 3, -100, 50},  // a negative one as well
        {0, 99, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stat << " at level " << c.level << ", " << c.percentage << "%");
        EXPECT_EQ(HeroRules::GetBaseHeroStat(c.stat, c.percentage, c.level), c.base);
        EXPECT_EQ(HeroRules::GetBaseHeroStat(static_cast<float>(c.stat), c.percentage, c.level),
                  static_cast<float>(c.base));
    }
    EXPECT_EQ(HeroRules::GetBaseHeroStat(250.5f, 10, 1), 250.0f) << "a fractional stat by its whole part";
}

TEST(HeroRules, BaseStatRoundTripsEveryBaseAndLevel) {
    for (int percentage : {1, 5, 10, 37}) {
        // Bases up to 200 are tried one by one, later ones in steps of 7.
        for (int base = 0; base <= 3000; base += base < 200 ? 1 : 7) {
            for (int level = 1; level <= HeroRules::MAX_HERO_LEVEL; ++level) {
                const int grown = HeroRules::GetHeroStatAtLevel(base, percentage, level);
                // This can hold for every base because a larger base never has a smaller increase,
                // so no two bases grow to the same stat.
                ASSERT_EQ(HeroRules::GetBaseHeroStat(grown, percentage, level), base)
                    << base << " at " << percentage << "% grown to level " << level << ": " << grown;
            }
        }
    }
}

} // namespace
