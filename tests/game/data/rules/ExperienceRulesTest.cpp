#include "game/data/rules/ExperienceRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ExperienceRules, LevelStartsFollowTheCubicCurve) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 6}, {3, 21}, {4, 51}, {10, 800}, {99, 776239}, {100, 800000}};
    for (auto [level, exp] : cases) {
        EXPECT_EQ(ExperienceRules::GetMinExpHeroLevel(level), exp) << "level " << level;
    }
    EXPECT_EQ(ExperienceRules::GetMaxExpHeroLevel(3), 51);
}

TEST(ExperienceRules, PercentageWithinTheLevel) {
    struct Case {
        int level;
        double exp;
        float percentage;
    };
    const Case cases[] = {
        {3, 22, 100.0f / 30.0f}, // shown as "3%"
        {1, 3, 50.0f},           // level 2 begins at 6
        {1, 0, 0.0f},            // numerator 0
        {0, 0, 0.0f},            // numerator and denominator 0
        {0, 1, 0.0f},            // min(0) = min(1) = 0: denominator 0
        {3, 51, 100.0f},
        {3, 81, 200.0f},         // experience is not cut to the level
        {3, 20, -100.0f / 30.0f},
        {3, 21.5, 50.0f / 30.0f}, // animated values keep their fraction
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ExperienceRules::GetHeroExpPercentage(c.level, c.exp), c.percentage)
            << "level " << c.level << ", exp " << c.exp;
    }
}

TEST(ExperienceRules, LevelFromExperience) {
    const std::pair<double, int> cases[] = {
        {0, 0},   {1, 1},     {5, 1},     {6, 1},    {7, 2},         {22, 3},  {22.9, 3},
        {-5, 0},  {800, 10},  {799, 9},   {1e9, 99}, {2147483647.0, 99}, {1e30, 99},
    };
    for (auto [exp, level] : cases) {
        EXPECT_EQ(ExperienceRules::GetHeroLevel(exp), level) << "exp " << exp;
    }
}

TEST(ExperienceRules, PerfectCubesReachTheirLevel) {
    // k x 5 / 4 = n^3 must give n, not n - 1, across the whole range.
    for (int n = 1; n <= 99; ++n) {
        int cube = n * n * n;
        if (cube % 5 != 0) {
            continue;
        }
        EXPECT_EQ(ExperienceRules::GetHeroLevel(cube * 4 / 5), n) << n;
    }
}

} // namespace
