#include "game/data/rules/HeroRules.h"

#include "game/data/rules/ExactMath.h"

#include <algorithm>
#include <cmath>

namespace {

std::int32_t ClampLevel(std::int32_t level) {
    return std::clamp<std::int32_t>(level, 1, HeroRules::MAX_HERO_LEVEL);
}

} // namespace

std::int32_t HeroRules::GetLevelUpIncreaseValue(std::int32_t baseStat, std::int32_t increasePercentage) {
    std::int64_t product = static_cast<std::int64_t>(baseStat) * increasePercentage;
    return ExactMath::SaturateToInt32(ExactMath::DivideRoundHalfEven(product, 100));
}

std::int32_t HeroRules::GetLevelUpIncreaseValue(float baseStat, std::int32_t increasePercentage) {
    ExactMath::Decimal value = ExactMath::FloatToDecimal(baseStat);
    if (value.scale > 16) {
        // Below 1e-9 no percentage reaches one half.
        return 0;
    }
    if (value.scale >= 0) {
        std::int64_t divisor = 100;
        for (int i = 0; i < value.scale; ++i) {
            divisor *= 10;
        }
        return ExactMath::SaturateToInt32(
            ExactMath::DivideRoundHalfEven(value.mantissa * increasePercentage, divisor));
    }
    // A multiple of ten or more: exact in long double until the result saturates anyway.
    long double scaled = static_cast<long double>(baseStat) * increasePercentage / 100.0L;
    return ExactMath::SaturateToInt32(static_cast<double>(std::nearbyint(scaled)));
}

std::int32_t HeroRules::GetMaxHeroStat(std::int32_t baseStat, std::int32_t increasePercentage) {
    return GetHeroStatAtLevel(baseStat, increasePercentage, MAX_HERO_LEVEL);
}

float HeroRules::GetMaxHeroStat(float baseStat, std::int32_t increasePercentage) {
    return GetHeroStatAtLevel(baseStat, increasePercentage, MAX_HERO_LEVEL);
}

std::int32_t HeroRules::GetHeroStatAtLevel(std::int32_t baseStat, std::int32_t increasePercentage,
                                           std::int32_t level) {
    std::int64_t increase = GetLevelUpIncreaseValue(baseStat, increasePercentage);
    return ExactMath::SaturateToInt32(baseStat + (ClampLevel(level) - 1) * increase);
}

float HeroRules::GetHeroStatAtLevel(float baseStat, std::int32_t increasePercentage, std::int32_t level) {
    std::int64_t increase = GetLevelUpIncreaseValue(baseStat, increasePercentage);
    return baseStat + static_cast<float>((ClampLevel(level) - 1) * increase);
}

std::int32_t HeroRules::GetBaseHeroStat(std::int32_t stat, std::int32_t increasePercentage, std::int32_t level) {
    const std::int64_t steps = ClampLevel(level) - 1;
    const std::int64_t divisor = steps * increasePercentage + 100;
    if (steps == 0 || divisor <= 0) {
        return stat;
    }
    // Each level adds a rounded increase, off by at most one half, so the base lies within
    // steps / 2 growth units of the unrounded quotient; the window is searched for the base whose
    // growth lands on the stat exactly. The growth rises with the base, so the first hit is the one.
    const std::int64_t guess = static_cast<std::int64_t>(stat) * 100 / divisor;
    const std::int64_t reach = steps * 50 / divisor + 2;
    std::int64_t below = guess;
    bool anyBelow = false;
    for (std::int64_t base = guess - reach; base <= guess + reach; ++base) {
        const std::int32_t candidate = ExactMath::SaturateToInt32(base);
        const std::int32_t grown = GetHeroStatAtLevel(candidate, increasePercentage, level);
        if (grown == stat) {
            return candidate;
        }
        if (grown < stat) {
            below = candidate;
            anyBelow = true;
        }
    }
    return ExactMath::SaturateToInt32(anyBelow ? below : guess);
}

float HeroRules::GetBaseHeroStat(float stat, std::int32_t increasePercentage, std::int32_t level) {
    if (!std::isfinite(stat)) {
        return stat;
    }
    const std::int32_t whole = ExactMath::SaturateToInt32(static_cast<double>(std::trunc(stat)));
    return static_cast<float>(GetBaseHeroStat(whole, increasePercentage, level));
}
