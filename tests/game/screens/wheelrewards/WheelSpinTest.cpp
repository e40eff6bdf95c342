/*
 * Checks the wheel's turn and the wait's countdown as plain arithmetic, with no scene and no real
 * clock. A prize id gives a target angle, a WheelSpin is moved towards it by each frame's seconds,
 * and it must end exactly there whatever the frame lengths. SecondsCountdown is fed the same way
 * and reports when its whole seconds change and when it ends.
 */
#include "game/screens/wheelrewards/WheelSpin.h"

#include "game/shell/ui/SecondsCountdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drops the full turns: 1035 rests at 315.
float Resting(float angle) {
    return std::fmod(angle, 360.0f);
}

// How far the resting angle is from the middle of sector `index` (degrees, either way).
float OffCentre(float angle, int index) {
    // Adding 540 keeps the value positive and puts the half turn in the middle, so the shorter way
    // round is measured. Resting at 350 with a centre at 0: 890 becomes 170, then -10, so 10
    // degrees off.
    float off = std::fmod(Resting(angle) - WheelSpin::SectorAngle(index) + 540.0f, 360.0f) - 180.0f;
    return std::abs(off);
}

} // namespace

TEST(WheelSpinTest, EveryPrizeRestsInTheMiddleOfItsSector) {
    for (int i = 0; i < WheelSpin::SECTORS; ++i) {
        const std::string id = std::to_string(i + 1) + "WheelReward";
        SCOPED_TRACE(id);
        const float target = WheelSpin::TargetAngle(id);
        EXPECT_GE(target, 720.0f) << "at least two full turns";
        EXPECT_FLOAT_EQ(OffCentre(target, i), 0.0f);
    }
    EXPECT_FLOAT_EQ(WheelSpin::TargetAngle("8WheelReward"), 1035.0f) << "315, not 335: the middle of the last sector";
    // An id without a sector still gets the two full turns, and nothing on top.
    EXPECT_FLOAT_EQ(WheelSpin::TargetAngle("9WheelReward"), 720.0f);
    EXPECT_FLOAT_EQ(WheelSpin::TargetAngle(""), 720.0f);
}

TEST(WheelSpinTest, TheLastFrameStopsExactlyOnTheTargetHoweverLongTheFramesAre) {
    struct Frames {
        const char* what;
        std::vector<float> steps;
    };
    // Each list adds up to a little over 4 seconds (241 / 60 is about 4.02, the hitching one 4.3),
    // and the spin must be done by then.
    const std::vector<Frames> cases = {
        {"60 fps", std::vector<float>(241, 1.0f / 60)},
        {"a long first frame after the ad, then 60 fps", [] {
             std::vector<float> steps{0.7f};
             steps.resize(200, 1.0f / 60);
             return steps;
         }()},
        {"30 fps with a hitch", {0.1f, 0.5f, 1.3f, 0.9f, 0.4f, 0.5f, 0.6f}},
    };
    for (const Frames& c : cases) {
        SCOPED_TRACE(c.what);
        WheelSpin spin(WheelSpin::TargetAngle("8WheelReward"));
        float previous = 0;
        for (float step : c.steps) {
            spin.Advance(step);
            // Equal is allowed, because frames after the end leave the angle where it is.
            EXPECT_GE(spin.Angle(), previous) << "always forward";
            previous = spin.Angle();
        }
        ASSERT_TRUE(spin.Done());
        EXPECT_FLOAT_EQ(spin.Angle(), 1035.0f);
        EXPECT_LT(OffCentre(spin.Angle(), 7), WheelSpin::SECTOR_DEGREES / 2);
    }
}

TEST(SecondsCountdownTest, CountsDownWithTheFramesTimeAndEndsOnce) {
    SecondsCountdown countdown;
    countdown.Start(3);
    EXPECT_TRUE(countdown.Running());
    EXPECT_EQ(countdown.Remaining(), 3);
    EXPECT_FALSE(countdown.Advance(0.5)) << "still 3 whole seconds, rounded up";
    // 1.1 seconds have passed and 1.9 are left, which rounds up to 2. Advance returns true because
    // the whole second changed.
    EXPECT_TRUE(countdown.Advance(0.6));
    EXPECT_EQ(countdown.Remaining(), 2);
    // 5 seconds against 1.9 left: the rest stops at 0 and does not go negative.
    EXPECT_TRUE(countdown.Advance(5));
    EXPECT_EQ(countdown.Remaining(), 0);
    EXPECT_TRUE(countdown.JustEnded());
    EXPECT_FALSE(countdown.Running());
    countdown.Advance(1);
    EXPECT_FALSE(countdown.JustEnded()) << "the end is seen once";

    countdown.Start(0);
    EXPECT_FALSE(countdown.Running()) << "no wait, nothing to count";
    countdown.Start(-4);
    EXPECT_EQ(countdown.Remaining(), 0);
}
