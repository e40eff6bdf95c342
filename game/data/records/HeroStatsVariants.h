#pragma once
// Tuning values of the battle and of hero levels, from the "HeroStatsVariants" object of the
// backend's game settings; every field is 0 until they arrive.

#include "game/data/records/JsonRead.h"

#include <cstdint>

struct HeroStatsVariants {
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;

    std::int32_t IncreaseHeroStatsPerLevelPercentage = 0;
    float HeroCriticalDamagePercentage = 0.0f;
    float HeroCriticalChancePercentage = 0.0f;
    float PlayerHpMultiplier = 0.0f;
    float EnemyHpMultiplier = 0.0f;

    // Per-level increases from a level-1 value, halves to even (25 at 10 % gives 2).
    std::int32_t GetLevelUpAtkIncreaseValue(std::int32_t baseHeroAtk) const;
    std::int32_t GetLevelUpDefIncreaseValue(std::int32_t def) const;
    std::int32_t GetLevelUpHpIncreaseValue(float hp) const;

    // Values at level 99: base + 98 increases.
    std::int32_t GetMaxHeroAtk(std::int32_t baseHeroAtk) const;
    std::int32_t GetMaxHeroDef(std::int32_t def) const;
    float GetMaxHeroHp(float hp) const;
};
HALVANE_RECORD_JSON(HeroStatsVariants, IncreaseHeroStatsPerLevelPercentage, HeroCriticalDamagePercentage,
                    HeroCriticalChancePercentage, PlayerHpMultiplier, EnemyHpMultiplier)
