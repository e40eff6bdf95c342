/*
 * Drives PumpUntil and FramesUntil with small lambdas, most of which count their own calls, so
 * that what a pump reports can be checked against what it ran. The cases cover a condition that is
 * met, a frame limit and a time limit that run out, and the text of a failure.
 */
#include "support/FramePump.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(FramePump, StopsAtTheConditionOrAtWhicheverLimitComesFirst) {
    struct Case {
        const char* name;
        int doneAfter; // frames until the condition holds; -1: never
        support::PumpLimit limit;
        bool done;
        long frames;
    };
    const Case cases[] = {
        {"AlreadySoCostsNoFrame", 0, support::PumpLimit::Frames(10), true, 0},
        {"SoOnTheLastFrameAllowed", 10, support::PumpLimit::Frames(10), true, 10},
        {"OutOfFrames", -1, support::PumpLimit::Frames(10), false, 10},
        {"NoTimeRunsNoFrame", -1, support::PumpLimit::Seconds(0), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long frames = 0;
        // The condition is looked at before a frame runs: with doneAfter 0 it holds at once and no
        // frame is counted.
        const support::PumpResult pumped = support::PumpUntil(
            [&] { return c.doneAfter >= 0 && frames >= c.doneAfter; }, [&] { ++frames; }, c.limit);
        EXPECT_EQ(pumped.done, c.done);
        EXPECT_EQ(pumped.frames, c.frames);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(FramePump, TheTimeLimitEndsAPumpThatFramesAloneWouldNot) {
    const auto started = std::chrono::steady_clock::now();
    // The frame limit stays at its default, so the 20 ms are what has to end this pump.
    const support::PumpResult pumped = support::PumpUntil(
        [] { return false; }, [] {}, {std::chrono::milliseconds(20), support::PumpLimit{}.frames});
    EXPECT_FALSE(pumped);
    EXPECT_GT(pumped.frames, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(20));
}

TEST(FramePump, AFailedPumpSaysHowLongItWaited) {
    long frames = 0;
    const ::testing::AssertionResult failed =
        support::FramesUntil([] { return false; }, [&] { ++frames; }, support::PumpLimit::Frames(3));
    EXPECT_FALSE(failed);
    EXPECT_EQ(std::string(failed.message()).rfind("still not so after 3 frames and ", 0), 0u)
        << failed.message();
    // The counter still stands at 3 from the failed pump, so one more frame meets the condition.
    EXPECT_TRUE(support::FramesUntil([&] { return frames == 4; }, [&] { ++frames; }));
}

} // namespace
