#include "game/shell/utils/UtilsShuffle.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Halvane::Utils::Shuffle;

TEST(Shuffle, KeepsEveryElementAndHandlesShortLists) {
    std::vector<int> empty;
    Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<int> one{7};
    Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    engine::Random::Seed(3);
    std::vector<std::string> heroes{"a", "b", "c", "d", "e", "f", "g"};
    Shuffle(heroes);
    std::vector<std::string> sorted = heroes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(Shuffle, SameSeedSameOrder) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    engine::Random::Seed(42);
    Shuffle(first);
    engine::Random::Seed(42);
    Shuffle(second);
    EXPECT_EQ(first, second);
}

// A swap drawn from [i, last) instead of [i, last] (or from the whole list) skews the orders;
// with three elements each of the six orders must come up about equally often.
TEST(Shuffle, EveryOrderIsEquallyLikely) {
    engine::Random::Seed(7);
    std::map<std::vector<int>, int> seen;
    constexpr int RUNS = 60000;
    for (int run = 0; run < RUNS; ++run) {
        std::vector<int> list{0, 1, 2};
        Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, RUNS / 6, RUNS / 6 * 0.05);
    }
}

} // namespace
