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

float HeroRules::GetBaseHeroStat(float stat, std::int32_t level, std::int32_t increasePercentage) {
    std::int64_t divisor = static_cast<std::int64_t>(level - 1) * increasePercentage + 100;
    if (divisor <= 0) {
        return stat;
    }
    float scaled = stat * 100.0f;
    float base = scaled / static_cast<float>(divisor);
    if (!std::isfinite(base)) {
        return stat;
    }
    return std::trunc(base);
}
