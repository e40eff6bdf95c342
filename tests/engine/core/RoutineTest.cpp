/*
 * Checks coroutines that run across frames: waits in game and real time, nesting, stopping, and
 * errors. A started routine runs at once up to its first wait, and later world steps resume it, so
 * counts here start at one before any frame has passed. Routines are tied to an owner component
 * and end when it is destroyed or deactivated, unless they were started without an owner. Time is
 * advanced by hand through Step, which makes the expected durations exact.
 */
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::World;

// Does nothing itself; it gives routines an owner that can be deactivated or destroyed.
struct Host : engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Steps frames of a fixed real delta until done() holds; answers the real time it took.
    template <class F> double RunUntil(F done, float dt = 0.125f, int maxFrames = 1000) {
        // The default delta of 0.125 is exact in binary, so the sum of many frames can be compared
        // without a tolerance. The result of the pump is dropped: if done never holds, the answer
        // is the time of all frames, 125 seconds by default, and the caller's check fails.
        const double start = Time::unscaledTime();
        (void)support::PumpUntil(
            done, [&] { world.Step(dt); }, support::PumpLimit::Frames(maxFrames));
        return Time::unscaledTime() - start;
    }

    World world;
    // Initialised after the world it is created in, so the two must stay in this order.
    Host* host = world.CreateObject("Host")->AddComponent<Host>();
};

// The parameters are copied into the coroutine, but the flag is written through a pointer and must
// live until the wait ends.
Routine WaitThenFlag(double seconds, bool* flag, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    *flag = true;
}

TEST_F(RoutineTest, GameTimeWaitsShrinkWithTheTimeScale) {
    struct Case {
        float scale;
        bool realtime;
        double expectedRealSeconds;
    };
    // A game-time wait takes its seconds divided by the scale: 2 seconds at scale 4 last 0.5 real
    // seconds, or four frames. A realtime wait ignores the scale.
    const Case cases[] = {{1.0f, false, 2.0}, {4.0f, false, 0.5}, {2.0f, false, 1.0}, {4.0f, true, 2.0}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.scale);
        bool done = false;
        host->StartRoutine(WaitThenFlag(2.0, &done, c.realtime));
        EXPECT_FALSE(done);
        EXPECT_DOUBLE_EQ(RunUntil([&] { return done; }), c.expectedRealSeconds)
            << "scale " << c.scale << (c.realtime ? " realtime" : " game time");
    }
}

// A frame cut to the answer ends the soonest wait, never a later one past its time.
TEST_F(RoutineTest, TheNextResumeIsTheSoonestWaitInRealTime) {
    EXPECT_FALSE(world.routines().UnscaledSecondsUntilNextResume()) << "nothing waits";
    Time::SetTimeScale(2.0f);
    bool gameDone = false;
    bool realDone = false;
    host->StartRoutine(WaitThenFlag(3.0, &gameDone, false));
    host->StartRoutine(WaitThenFlag(2.0, &realDone, true));
    // At double speed the 3-second game wait is 1.5 real seconds away, sooner than the realtime
    // wait of 2.
    EXPECT_DOUBLE_EQ(*world.routines().UnscaledSecondsUntilNextResume(), 1.5);
    world.Step(1.5f);
    EXPECT_TRUE(gameDone);
    // The realtime wait has used 1.5 of its 2 seconds, which leaves 0.5.
    EXPECT_DOUBLE_EQ(*world.routines().UnscaledSecondsUntilNextResume(), 0.5);
    auto everyFrame = []() -> Routine {
        for (;;) {
            co_await NextFrame();
        }
    };
    host->StartRoutine(everyFrame());
    EXPECT_DOUBLE_EQ(*world.routines().UnscaledSecondsUntilNextResume(), 0.0)
        << "a routine waits for the next frame";
}

TEST_F(RoutineTest, ZeroWaitsAndNextFrameResumeOnTheFollowingFrame) {
    std::vector<std::int64_t> frames;
    // What a lambda captures lives in the lambda object, not in the coroutine, so it is kept in a
    // named local for as long as the routine may resume.
    auto body = [&]() -> Routine {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
        frames.push_back(Time::frameCount());
        co_await WaitForSeconds(0);
        frames.push_back(Time::frameCount());
    };
    host->StartRoutine(body());
    world.Step(0.1f);
    world.Step(0.1f);
    // The body has already finished on frame 2, so this frame must add nothing.
    world.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2}));
}

// Never ends by itself. The counter shows 1 right after the start and gains one for each frame
// resumed.
Routine Count(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesOfADestroyedOwnerNeverResume) {
    auto* other = world.CreateObject("Other")->AddComponent<Host>();
    int mine = 0;
    int theirs = 0;
    host->StartRoutine(Count(&mine));
    other->StartRoutine(Count(&theirs));
    world.Step(0.1f);
    engine::Destroy(host->object());
    world.Step(0.1f); // the destroy lands at the end of this frame
    // Sampled after that frame, because the routine may still have been resumed in it before its
    // owner went away.
    const int atDestroy = mine;
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(mine, atDestroy);
    // One count from the start and one for each of the seven steps: two above and five in the
    // loop.
    EXPECT_EQ(theirs, 1 + 7);
    EXPECT_EQ(world.routines().activeCount(), 1u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesAndInactiveOwnersCannotStart) {
    int ticks = 0;
    host->StartRoutine(Count(&ticks));
    host->object()->SetActive(false);
    world.Step(0.1f);
    EXPECT_EQ(ticks, 1);
    engine::LogCapture log;
    // The refused routine must not run even its first part, so ticks stays at 1.
    EXPECT_FALSE(host->StartRoutine(Count(&ticks)).valid());
    EXPECT_TRUE(log.Contains("inactive"));
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<std::string> steps;
    auto child = [&]() -> Routine {
        steps.push_back("child start");
        co_await WaitForSeconds(0.25);
        steps.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        steps.push_back("parent start");
        // Waiting on the handle of a started routine holds the parent until the child has ended,
        // not merely begun.
        co_await host->StartRoutine(child());
        steps.push_back("parent after started child");
        co_await child(); // awaiting a Routine directly starts it for the same owner
        steps.push_back("parent end");
    };
    bool finished = false;
    auto h = host->StartRoutine(parent());
    RunUntil([&] { return !h.IsRunning(); });
    finished = !h.IsRunning();
    EXPECT_TRUE(finished);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end",
                                               "parent after started child", "child start", "child end",
                                               "parent end"}));
}

TEST_F(RoutineTest, StoppingFromInsideTheRoutineItselfIsSafe) {
    int after = 0;
    auto body = [&]() -> Routine {
        auto guard = std::make_shared<int>(1); // a local with a destructor, freed with the frame
        co_await NextFrame();
        host->StopAllRoutines();
        ++after; // still runs: the frame is torn down at its next suspension
        co_await NextFrame();
        ++after;
    };
    host->StartRoutine(body());
    // The condition is never true, so this simply runs five frames, enough to show that nothing
    // resumes after the stop.
    RunUntil([] { return false; }, 0.1f, 5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineByHandleAndStopAllLeaveOthersRunning) {
    int a = 0;
    int b = 0;
    int c = 0;
    auto ha = host->StartRoutine(Count(&a));
    host->StartRoutine(Count(&b));
    // Without an owner, this routine is not reached by the host's StopAllRoutines and has to be
    // stopped by its handle.
    auto free = engine::StartRoutine(nullptr, Count(&c));
    host->StopRoutine(ha);
    world.Step(0.1f);
    host->StopAllRoutines();
    world.Step(0.1f);
    // The first stops before any frame and stays at 1, the second gets one frame and reaches 2,
    // and the ownerless one gets both and reaches 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_TRUE(free.IsRunning());
    engine::StopRoutine(free);
    EXPECT_FALSE(free.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    engine::LogCapture log;
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto h = host->StartRoutine(body());
    // The error must stay inside the scheduler; if it left Step, the test would fail here.
    world.Step(0.1f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    int checks = 0;
    bool open = false;
    bool passed = false;
    auto body = [&]() -> Routine {
        co_await engine::WaitUntil([&] {
            ++checks;
            return open;
        });
        passed = true;
    };
    host->StartRoutine(body());
    world.Step(0.1f);
    world.Step(0.1f);
    open = true;
    world.Step(0.1f);
    EXPECT_TRUE(passed);
    // Three frames make three checks, so starting the routine does not test the condition; the
    // third check finds it true and the routine goes on in that same frame.
    EXPECT_EQ(checks, 3);
}

} // namespace
