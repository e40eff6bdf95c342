#pragma once
// The experience curve of heroes: level L begins at floor(L^3 x 4 / 5) experience (level 2 at 6,
// level 3 at 21, level 10 at 800), levels run from 1 to 99.

#include <cstdint>

class ExperienceRules {
public:
    // floor(L^3 x 4 / 5) in double precision.
    static std::int32_t GetMinExpHeroLevel(std::int32_t heroLevel);
    // The experience at which the next level begins.
    static std::int32_t GetMaxExpHeroLevel(std::int32_t heroLevel);

    // (exp - min(L)) / (min(L + 1) - min(L)) x 100 computed exactly and answered as a float; the
    // experience is not cut to the level's range (22 at level 3 gives 3.33 %). 0 when the
    // numerator or the denominator is 0.
    static float GetHeroExpPercentage(std::int32_t heroLevel, double heroExp);

    // The level an amount of experience reaches: with k = exp cut to a whole number,
    // floor((k x 5 / 4 in integer division) ^ 0.33333334), at most 99. Experience 0 gives level 0,
    // 22 gives 3. This curve and the one above disagree just at a level's first point (6 still
    // gives level 1); both are kept as they are because players already see them.
    // Negative experience counts as 0.
    static std::int32_t GetHeroLevel(double heroExp);
};
