/*
 * Forwards the growth questions to HeroRules together with this record's percentage, so the
 * arithmetic lives in one place and the callers need not pass the percentage.
 */
#include "game/data/records/HeroStatsVariants.h"

#include "game/data/rules/HeroRules.h"

// The header repeats the level cap instead of including the rules; this stops the build if the two
// numbers drift apart.
static_assert(HeroStatsVariants::MAX_HERO_LEVEL == HeroRules::MAX_HERO_LEVEL);

std::int32_t HeroStatsVariants::GetLevelUpAtkIncreaseValue(std::int32_t baseHeroAtk) const {
    return HeroRules::GetLevelUpIncreaseValue(baseHeroAtk, IncreaseHeroStatsPerLevelPercentage);
}

std::int32_t HeroStatsVariants::GetLevelUpDefIncreaseValue(std::int32_t def) const {
    return HeroRules::GetLevelUpIncreaseValue(def, IncreaseHeroStatsPerLevelPercentage);
}

std::int32_t HeroStatsVariants::GetLevelUpHpIncreaseValue(float hp) const {
    return HeroRules::GetLevelUpIncreaseValue(hp, IncreaseHeroStatsPerLevelPercentage);
}

std::int32_t HeroStatsVariants::GetMaxHeroAtk(std::int32_t baseHeroAtk) const {
    return HeroRules::GetMaxHeroStat(baseHeroAtk, IncreaseHeroStatsPerLevelPercentage);
}

std::int32_t HeroStatsVariants::GetMaxHeroDef(std::int32_t def) const {
    return HeroRules::GetMaxHeroStat(def, IncreaseHeroStatsPerLevelPercentage);
}

// Stays a float, unlike the whole-number increase per level.
float HeroStatsVariants::GetMaxHeroHp(float hp) const {
    return HeroRules::GetMaxHeroStat(hp, IncreaseHeroStatsPerLevelPercentage);
}
