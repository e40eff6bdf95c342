#include "game/data/rules/ExperienceRules.h"

#include "game/data/rules/ExactMath.h"
#include "game/data/rules/HeroRules.h"

#include <algorithm>
#include <cmath>

std::int32_t ExperienceRules::GetMinExpHeroLevel(std::int32_t heroLevel) {
    double level = heroLevel;
    return ExactMath::SaturateToInt32(std::floor(level * level * level * 4.0 / 5.0));
}

std::int32_t ExperienceRules::GetMaxExpHeroLevel(std::int32_t heroLevel) {
    return GetMinExpHeroLevel(heroLevel + 1);
}

float ExperienceRules::GetHeroExpPercentage(std::int32_t heroLevel, double heroExp) {
    std::int64_t levelStart = GetMinExpHeroLevel(heroLevel);
    std::int64_t levelEnd = GetMaxExpHeroLevel(heroLevel);
    // In long double the difference and the scaling by 100 are exact for any float or 32-bit
    // experience, so the single division is the only rounding before the float result.
    long double numerator = static_cast<long double>(heroExp) - static_cast<long double>(levelStart);
    long double denominator = static_cast<long double>(levelEnd - levelStart);
    if (numerator == 0.0L || denominator == 0.0L || std::isnan(numerator)) {
        return 0.0f;
    }
    return static_cast<float>(numerator * 100.0L / denominator);
}

std::int32_t ExperienceRules::GetHeroLevel(double heroExp) {
    if (!(heroExp > 0.0)) {
        return 0;
    }
    std::int64_t wholeExp = static_cast<std::int64_t>(std::min(heroExp, 2147483647.0));
    std::int64_t scaled = wholeExp * 5 / 4;
    // The exponent is the float nearest one third, a hair above it, so perfect cubes land on
    // their own level instead of just below it.
    float root = static_cast<float>(std::pow(static_cast<double>(static_cast<float>(scaled)),
                                             static_cast<double>(0.33333334f)));
    return std::min<std::int32_t>(static_cast<std::int32_t>(root), HeroRules::MAX_HERO_LEVEL);
}
