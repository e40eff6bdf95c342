/*
 * Checks the easing curves as plain functions, then drives position tweens through a World of
 * their own, one Step per frame. A test starts a move on dot, steps the world and reads back the
 * local position, a completion counter and the number of active tweens. A tween started outside a
 * frame moves in the next Step; one started inside a frame waits for the Step after it.
 */
#include "engine/core/Dispatcher.h"
#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::Vec3;

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndClamp) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart}) {
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 2.0f), 1.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, -1.0f), 0.0f);
    }
    // OutQuart at one half is 1 - (1 - 0.5)^4, that is 1 - 0.0625 = 0.9375.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuart, 0.5f), 1.0f - 0.0625f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.25f), 0.25f);
}

class TweenTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Object* dot = world.CreateObject("Dot");
};

TEST_F(TweenTest, MovesInGameTimeAndCompletesOnce) {
    engine::Time::SetTimeScale(2.0f);
    int completed = 0;
    // Started from inside a frame, as game code does: that frame's advance leaves it alone.
    world.dispatcher().Post([&] {
        engine::MoveLocal(dot, {100, 0, 0}, 1.0f, Ease::Linear, [&] { ++completed; });
    });
    world.Step(0.25f);
    EXPECT_TRUE(world.tweens().IsTweening(dot));
    EXPECT_EQ(dot->localPosition(), (Vec3{0, 0, 0}));
    // At time scale 2 a 0.25 s step is worth 0.5 s of game time, so this one covers half of the 1
    // s move and the next one ends it.
    world.Step(0.25f);
    EXPECT_NEAR(dot->localPosition().x, 50.0f, 1e-4);
    world.Step(0.25f);
    EXPECT_EQ(dot->localPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(completed, 1);
    world.Step(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, StartedBetweenFramesMovesOnTheNextFrame) {
    engine::MoveLocal(dot, {100, 0, 0}, 1.0f, Ease::Linear);
    world.Step(0.5f);
    EXPECT_NEAR(dot->localPosition().x, 50.0f, 1e-4);
}

TEST_F(TweenTest, KillByObjectWithAndWithoutCompletion) {
    int completed = 0;
    engine::Object* other = world.CreateObject("Other");
    engine::MoveLocal(dot, {10, 0, 0}, 1.0f, Ease::OutQuart, [&] { ++completed; });
    engine::MoveLocal(other, {0, 10, 0}, 1.0f, Ease::OutQuart, [&] { ++completed; });
    EXPECT_EQ(engine::KillTweens(dot), 1);
    // Passing true jumps to the target and runs the callback at once, while the plain kill leaves
    // the object where it stands and runs nothing, so the counter ends at 1.
    EXPECT_EQ(world.tweens().Kill(other, true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(other->localPosition(), (Vec3{0, 10, 0}));
    world.Step(0.5f);
    EXPECT_EQ(dot->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, DestroyingTheObjectDropsItsTweenWithoutCallback) {
    int completed = 0;
    engine::MoveLocal(dot, {10, 0, 0}, 0.5f, Ease::OutQuart, [&] { ++completed; });
    engine::Destroy(dot);
    for (int i = 0; i < 5; ++i) {
        world.Step(0.25f);
    }
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ACompletionMayChainAnotherTween) {
    bool back = false;
    // A zero duration finishes in its first advance. The tween its callback starts belongs to a
    // frame already under way, so dot rests at 10 until the second Step.
    world.tweens().MoveLocal(dot, {10, 0, 0}, 0.0f, Ease::Linear, [&] {
        world.tweens().MoveLocal(dot, {0, 0, 0}, 0.0f, Ease::Linear, [&] { back = true; });
    });
    world.Step(0.1f);
    EXPECT_EQ(dot->localPosition(), (Vec3{10, 0, 0}));
    world.Step(0.1f);
    EXPECT_TRUE(back);
    EXPECT_EQ(dot->localPosition(), (Vec3{0, 0, 0}));
}

} // namespace
