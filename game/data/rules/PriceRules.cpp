/*
 * Computes level-up and portrait prices from the arguments alone, keeping no state. The price of
 * several levels is a sum of single-level prices, each already rounded, so a batch costs the same
 * as buying its levels one by one until the total leaves the 32-bit range.
 */
#include "game/data/rules/PriceRules.h"

#include "game/data/rules/ExactMath.h"

#include <cmath>

std::int32_t PriceRules::GetLevelUpPrice(std::int32_t level, float multiplierCoinsPerLevelUp,
                                         std::int32_t basePriceCoinsPerLevelUp) {
    double fifths = std::pow(static_cast<double>(multiplierCoinsPerLevelUp), static_cast<double>(level)) *
                    static_cast<double>(basePriceCoinsPerLevelUp) / 5.0;
    // For M = 1.1, B = 100 and level 3, fifths is about 26.62, which rounds to 27 and gives a
    // price of 135.
    double rounded = std::nearbyint(fifths);
    // Clamped twice because a count of fifths that fits can still overflow once multiplied:
    // 500,000,000 fifths make 2,500,000,000.
    return ExactMath::SaturateToInt32(static_cast<double>(ExactMath::SaturateToInt32(rounded)) * 5.0);
}

std::int32_t PriceRules::GetLevelsUpPrice(std::int32_t currentLevel, std::int32_t levelsCount,
                                          float multiplierCoinsPerLevelUp,
                                          std::int32_t basePriceCoinsPerLevelUp) {
    std::int64_t total = 0;
    for (std::int32_t i = 0; i < levelsCount; ++i) {
        total += GetLevelUpPrice(currentLevel + i, multiplierCoinsPerLevelUp, basePriceCoinsPerLevelUp);
        // Leaving the loop here spares a large levelsCount further rounds, since the final clamp
        // already decides the answer.
        if (total > INT32_MAX || total < INT32_MIN) {
            break;
        }
    }
    return ExactMath::SaturateToInt32(total);
}

std::int32_t PriceRules::CalculatePortraitPrice(std::string_view heroId, std::string_view heroRarity,
                                                std::string_view skinId, std::string_view skinCurrency,
                                                std::int32_t skinPrice) {
    // Tested before the currency, so a base skin goes by rarity even if it carries a price.
    if (skinId == heroId) {
        if (heroRarity == "Common") {
            return 2;
        }
        if (heroRarity == "Uncommon") {
            return 3;
        }
        if (heroRarity == "Rare") {
            return 5;
        }
        if (heroRarity == "Epic") {
            return 10;
        }
        if (heroRarity == "Legendary") {
            return 15;
        }
        return 0;
    }
    if (skinCurrency == COINS) {
        return skinPrice / 100;
    }
    if (skinCurrency == GEMS) {
        return skinPrice / 10;
    }
    return 0;
}
