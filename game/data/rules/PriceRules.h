#pragma once
// Prices the client shows and the server charges: hero level-ups (in coins) and portraits (in gems).

#include <cstdint>
#include <string_view>

class PriceRules {
public:
    // One level from `level`: round(M^level x B / 5) x 5 with M the float multiplier taken to
    // double precision, halves to the even neighbour, so the price is always a multiple of 5
    // (M = 1.1, B = 100: levels 0 .. 5 cost 100, 110, 120, 135, 145, 160).
    static std::int32_t GetLevelUpPrice(std::int32_t level, float multiplierCoinsPerLevelUp,
                                        std::int32_t basePriceCoinsPerLevelUp);

    // `levelsCount` levels from `currentLevel` upward: the single-level prices of levels
    // currentLevel .. currentLevel + levelsCount - 1 added up (0 for no levels).
    static std::int32_t GetLevelsUpPrice(std::int32_t currentLevel, std::int32_t levelsCount,
                                         float multiplierCoinsPerLevelUp,
                                         std::int32_t basePriceCoinsPerLevelUp);

    // Gems price of the portrait of one hero skin: the base skin (its id is the hero id) by the
    // hero's rarity (Common 2, Uncommon 3, Rare 5, Epic 10, Legendary 15, other 0); a skin priced
    // in coins costs its price / 100, one priced in gems its price / 10, fractions dropped
    // (1999 coins give 19 gems, 95 gems give 9); any other skin 0.
    static std::int32_t CalculatePortraitPrice(std::string_view heroId, std::string_view heroRarity,
                                               std::string_view skinId, std::string_view skinCurrency,
                                               std::int32_t skinPrice);

    static constexpr std::string_view COINS = "CO";
    static constexpr std::string_view GEMS = "GE";
};
