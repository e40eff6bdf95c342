#pragma once
// How hero stats grow with the hero's level. A hero gains, per level above 1, a whole-number
// increase computed once from its level-1 value; the tuning percentage comes from the backend's
// hero stat variants (`IncreaseHeroStatsPerLevelPercentage`).

#include <cstdint>

class HeroRules {
public:
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;

    // base x percentage / 100 in exact decimal arithmetic, halves to the even neighbour
    // (25 at 10 % gives 2, 35 at 10 % gives 4).
    static std::int32_t GetLevelUpIncreaseValue(std::int32_t baseStat, std::int32_t increasePercentage);
    // Hit points are floats; they are taken as the decimal a float prints as (7 significant digits).
    static std::int32_t GetLevelUpIncreaseValue(float baseStat, std::int32_t increasePercentage);

    // The stat at level 99: base + 98 increases.
    static std::int32_t GetMaxHeroStat(std::int32_t baseStat, std::int32_t increasePercentage);
    static float GetMaxHeroStat(float baseStat, std::int32_t increasePercentage);

    // The stat after levelling a level-1 hero up to `level` (1 .. 99, clamped): one increase per level.
    static std::int32_t GetHeroStatAtLevel(std::int32_t baseStat, std::int32_t increasePercentage,
                                           std::int32_t level);
    static float GetHeroStatAtLevel(float baseStat, std::int32_t increasePercentage, std::int32_t level);

    // Recovers a level-1 stat from the stat of a hero at `level`:
    // truncate(stat x 100 / ((level - 1) x percentage + 100)) in single precision, evaluated in that
    // order. Level 10 with 190 at 10 % gives 100. A tuning that makes the divisor 0 or negative
    // answers the stat unchanged rather than an infinite or negative stat.
    static float GetBaseHeroStat(float stat, std::int32_t level, std::int32_t increasePercentage);
};
