#include "sim/ScreenFrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sim::ScreenFrameClock;

constexpr double FRAME = 1.0 / ScreenFrameClock::FRAMES_PER_SECOND;
constexpr double LATENESS = ScreenFrameClock::MAX_LATENESS_SECONDS;

TEST(ScreenFrameClock, AStepEndsOnTheFirstFrameThatReachesItsWait) {
    struct Case {
        const char* name;
        double seconds;
        int maxFrames;
        double atLeast;
        double below;
    };
    const Case cases[] = {
        {"NothingToWaitForIsOneFrame", 0.0, 60, FRAME - LATENESS, FRAME + LATENESS},
        {"ANegativeWaitIsOneFrame", -3.0, 60, FRAME - LATENESS, FRAME + LATENESS},
        {"OneFrame", FRAME, 60, FRAME, 2 * FRAME + LATENESS},
        {"SixFrames", 0.1, 60, 0.1, 0.1 + FRAME + LATENESS},
        {"FifteenFrames", 0.25, 60, 0.25, 0.25 + FRAME + LATENESS},
        {"NotAWholeNumberOfFrames", 0.3, 60, 0.3, 0.3 + FRAME + LATENESS},
        {"ALongerWaitStopsAtTheLastFrameAllowed", 2.5, 60, 1.0 - LATENESS, 1.0 + LATENESS},
        {"OneFrameAllowed", 0.25, 1, FRAME - LATENESS, FRAME + LATENESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFrameClock clock(7);
        // From a frame on, as a wait set in an earlier step would be.
        clock.Advance(0.0, 1);
        const float delta = clock.Advance(c.seconds, c.maxFrames);
        EXPECT_GE(delta, static_cast<float>(c.atLeast));
        EXPECT_LT(delta, c.below);
    }
}

// What lets the simulator step straight to a wait: the frames in between change nothing of when
// it ends.
TEST(ScreenFrameClock, AStepToAWaitEndsOnTheFrameAndTimeThatFramesOneByOneReachIt) {
    ScreenFrameClock jumping(3);
    ScreenFrameClock framing(3);
    for (int i = 0; i < 300; ++i) {
        const double wait = (1 + i % 37) * FRAME + (i % 3 == 0 ? 0.004 : 0.0);
        const double jumped = jumping.Advance(wait, 60);
        double framed = 0.0;
        do {
            framed += framing.Advance(0.0, 1);
        } while (framed < wait);
        ASSERT_EQ(jumping.frame(), framing.frame()) << "wait " << i;
        ASSERT_NEAR(jumped, framed, 1e-6) << "wait " << i;
    }
}

// The window's waits of whole frames end on their frame or the next one, whichever wake-up was
// the later: counted as ending on time, a match is a few seconds short of what the window plays.
TEST(ScreenFrameClock, AboutHalfOfTheWaitsOfWholeFramesEndAFrameLate) {
    ScreenFrameClock clock(1);
    int late = 0;
    constexpr int WAITS = 1000;
    for (int i = 0; i < WAITS; ++i) {
        const std::uint64_t before = clock.frame();
        clock.Advance(0.25, 60);
        const std::uint64_t frames = clock.frame() - before;
        ASSERT_TRUE(frames == 15 || frames == 16) << frames;
        late += frames == 16 ? 1 : 0;
    }
    EXPECT_GT(late, WAITS * 2 / 5);
    EXPECT_LT(late, WAITS * 3 / 5);
}

} // namespace
