#include "engine/sdl/FrameStats.h"

#include <gtest/gtest.h>

namespace {

// Fake clocks: each frame works 4 ms of wall time, 3 ms of the main thread's CPU, and the whole
// process spends 5 ms of CPU per frame; frames start every 10 ms.
struct Clocks {
    double wall = 100, thread = 7, process = 20;
};

TEST(FrameStatsTest, ReportsOncePerPeriodWithPerFrameAverages) {
    Clocks c;
    engine::FrameStats stats(
        1.0, [&] { return c.wall; }, [&] { return c.thread; }, [&] { return c.process; });
    std::vector<std::string> lines;
    for (int frame = 0; frame < 250; ++frame) {
        stats.BeginWork();
        c.wall += 0.004;
        c.thread += 0.003;
        c.process += 0.005;
        if (std::string line = stats.EndWork(); !line.empty())
            lines.push_back(line);
        c.wall += 0.006; // the wait for the next frame's turn
    }
    // A period ends at the first frame that finishes a second or more after the period's first
    // frame began: 100 frames each.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "frames: 101 in 1.0 s (100.6 fps), work 4.0 ms/frame, main thread CPU 3.0 ms/frame, "
                        "process CPU 5.0 ms/frame");
}

TEST(FrameStatsTest, NoPeriodNoLines) {
    for (double period : {0.0, -1.0}) {
        Clocks c;
        engine::FrameStats stats(
            period, [&] { return c.wall; }, [&] { return c.thread; }, [&] { return c.process; });
        for (int frame = 0; frame < 10; ++frame) {
            stats.BeginWork();
            c.wall += 1;
            EXPECT_EQ(stats.EndWork(), "") << period;
        }
    }
}

} // namespace
