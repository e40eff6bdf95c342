/*
 * Checks level-up prices and portrait prices. A level-up costs the base price times the multiplier
 * raised to the level, rounded to a multiple of five with halves to the even multiple, and several
 * levels cost the sum of their rounded prices. A portrait of the base skin is priced by rarity,
 * others by the skin's price and currency.
 */
#include "game/data/rules/PriceRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct LevelUpCase {
    float multiplier;
    int basePrice;
    int level;
    int price;
};

TEST(PriceRules, LevelUpPriceIsAMultipleOfFiveRoundedHalfToEven) {
    // 100 x 1.1^3 = 133.1 is 26.62 fives, which rounds to 27 fives = 135. Results too large for an
    // int stay at INT_MAX.
    const LevelUpCase cases[] = {
        {1.1f, 100, 0, 100}, {1.1f, 100, 1, 110}, {1.1f, 100, 2, 120},
        {1.1f, 100, 3, 135}, {1.1f, 100, 4, 145}, {1.1f, 100, 5, 160},
        {1.1f, 102, 0, 100},  // 20.4 goes to 20
        {1.25f, 50, 1, 60},   // 12.5 goes to 12
        {1.5f, 45, 1, 70},    // 13.5 goes to 14
        {1.0f, 0, 7, 0},
        {10.0f, 100, 50, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.multiplier << ", B " << c.basePrice << ", level " << c.level);
        EXPECT_EQ(PriceRules::GetLevelUpPrice(c.level, c.multiplier, c.basePrice), c.price);
    }
}

TEST(PriceRules, SeveralLevelsAddTheSingleLevelPrices) {
    // The sum starts with the price at level 3 and takes three levels: 135 + 145 + 160 = 440.
    EXPECT_EQ(PriceRules::GetLevelsUpPrice(3, 3, 1.1f, 100), 135 + 145 + 160);
    EXPECT_EQ(PriceRules::GetLevelsUpPrice(3, 1, 1.1f, 100), 135);
    EXPECT_EQ(PriceRules::GetLevelsUpPrice(3, 0, 1.1f, 100), 0);
    EXPECT_EQ(PriceRules::GetLevelsUpPrice(1, 99, 3.0f, 1000000), INT_MAX);
}

struct PortraitCase {
    const char* skinId;
    const char* rarity;
    const char* currency;
    int skinPrice;
    int price;
};

TEST(PriceRules, PortraitPrice) {
    // Other skins cost a hundredth of a CO price or a tenth of a GE price, cut down to a whole
    // number: 1999 gives 19, 95 gives 9 and 9 gives 0. Rarity and currency are matched with their
    // case, so "legendary" and "co" give 0.
    const PortraitCase cases[] = {
        {"corvo", "Common", "", 0, 2},
        {"corvo", "Uncommon", "", 0, 3},
        {"corvo", "Rare", "", 0, 5},
        {"corvo", "Epic", "", 0, 10},
        {"corvo", "Legendary", "CO", 5000, 15}, // the base skin goes by rarity whatever its price
        {"corvo", "legendary", "", 0, 0},
        {"corvo_xmas", "Common", "CO", 1999, 19},
        {"corvo_xmas", "Common", "GE", 95, 9},
        {"corvo_2020", "Common", "GE", 9, 0},
        {"corvo_2020", "Common", "XX", 500, 0},
        {"corvo_2020", "Common", "co", 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skinId << " " << c.rarity << " " << c.skinPrice << c.currency);
        EXPECT_EQ(PriceRules::CalculatePortraitPrice("corvo", c.rarity, c.skinId, c.currency, c.skinPrice), c.price);
    }
}

} // namespace
