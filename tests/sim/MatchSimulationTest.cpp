// Real matches against the embedded backend: stepping straight to each wait must play the same
// matches, and count the same game time, as stepping every frame of the window's clock does.
#include "sim/MatchSimulation.h"

#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

sim::PlayTally PlayFirstLevel(bool everyFrame) {
    engine::Resources::SetContentRoot(std::filesystem::path(HALVANE_SOURCE_DIR) / "content");
    sim::MatchSimulation::Settings settings;
    settings.seed = 4;
    settings.thinkSeconds = 0.0;
    settings.everyFrame = everyFrame;
    sim::MatchSimulation::Failure failure;
    auto simulation = sim::MatchSimulation::Start(settings, failure);
    EXPECT_NE(simulation, nullptr) << failure.why;
    sim::PlayTally tally;
    if (simulation) {
        tally = simulation->PlayStory(1, 0, 2);
    }
    engine::Resources::ResetContentRoot();
    return tally;
}

TEST(MatchSimulation, StepsToEachWaitCountWhatEveryFrameOfTheWindowsClockPlays) {
    const sim::PlayTally framed = PlayFirstLevel(true);
    const sim::PlayTally jumped = PlayFirstLevel(false);
    ASSERT_EQ(framed.matches, 2);
    ASSERT_EQ(framed.unfinished, 0);
    EXPECT_EQ(jumped.unfinished, 0);
    EXPECT_EQ(jumped.wins, framed.wins);
    EXPECT_EQ(jumped.moves, framed.moves);
    EXPECT_GT(framed.moves, 0);
    ASSERT_EQ(jumped.secondsPerMatch.size(), framed.secondsPerMatch.size());
    for (std::size_t i = 0; i < framed.secondsPerMatch.size(); ++i) {
        EXPECT_NEAR(jumped.secondsPerMatch[i], framed.secondsPerMatch[i], 1e-4) << "match " << i;
    }
}

} // namespace
