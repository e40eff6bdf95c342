/*
 * Checks the pause before an ad is loaded again against a table of failure counts.
 */
#include "game/ads/AdReloadPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(AdReloadPolicy, DoublesFromTheFirstRetryUpToTheCap) {
    const AdReloadPolicy policy{2.0f, 60.0f};
    struct Case {
        int failures;
        float seconds;
    };
    // The pause is 2 s doubled for each further failure: five give 32, six would give 64 and stop
    // at 60, and huge counts must stay there too.
    for (const Case& c : {Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{5, 32}, Case{6, 60}, Case{50, 60},
                          Case{1000000, 60}}) {
        EXPECT_FLOAT_EQ(policy.DelayAfterFailure(c.failures), c.seconds) << c.failures << " failures";
    }
}

} // namespace
