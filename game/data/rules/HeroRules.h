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

    // The level-1 value whose growth to `level` is `stat`: the inverse of GetHeroStatAtLevel, so a
    // hero's base read back from its levelled stats is the base it grew from (corvo's 32 attack at
    // 5 % reaches 130 at level 50, and 130 at level 50 gives 32 again). A stat no base grows to
    // exactly answers the largest base that stays below it. A tuning that makes the growth factor
    // 0 or negative answers the stat unchanged.
    static std::int32_t GetBaseHeroStat(std::int32_t stat, std::int32_t increasePercentage, std::int32_t level);
    // Hit points: whole numbers as above; a fractional stat (no server grows one) by the whole part.
    static float GetBaseHeroStat(float stat, std::int32_t increasePercentage, std::int32_t level);
};
