/*
 * Checks the mean and 90th percentile of match durations against a table of cases, including the
 * empty one, where both are 0.
 */
#include "sim/PlayTally.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayTally, TheMeanAndTheNearestRankNinetiethPercentileOfTheFinishedMatches) {
    struct Case {
        const char* name;
        std::vector<double> seconds;
        double mean;
        double p90;
    };
    // Nearest rank rounds up: 0.9 x 11 = 9.9 picks the tenth smallest value, 10.
    const Case cases[] = {
        {"NoFinishedMatch", {}, 0.0, 0.0},
        {"One", {7.0}, 7.0, 7.0},
        {"TenInAnyOrder", {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 5.5, 9.0},
        {"ElevenTakesTheTenthFromTheTop", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6.0, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::PlayTally tally;
        tally.secondsPerMatch = c.seconds;
        EXPECT_DOUBLE_EQ(tally.MeanSeconds(), c.mean);
        EXPECT_DOUBLE_EQ(tally.P90Seconds(), c.p90);
    }
}

} // namespace
