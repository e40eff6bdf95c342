/*
 * Checks that delayed jobs travel from the timer through the dispatcher to the thread that pumps
 * it. Nothing runs until the test pumps, which makes it possible to destroy the timer between
 * posting and running.
 */
#include "engine/net/DispatchTimer.h"

#include "engine/core/Dispatcher.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(DispatchTimer, JobsRunOnTheMainThreadInTheOrderTheyFallDue) {
    auto dispatcher = std::make_shared<engine::Dispatcher>();
    engine::DispatchTimer timer(dispatcher);
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool onMainThread = true;
    auto job = [&](int id) {
        return [&, id] {
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            ran.push_back(id);
        };
    };
    // Added out of order on purpose. Jobs 3 and 4 have the same delay, so they must keep the order
    // in which they were added.
    timer.After(60ms, job(3));
    timer.After(0ms, job(1));
    timer.After(20ms, job(2));
    timer.After(60ms, job(4));
    ASSERT_TRUE(support::JobsUntil(*dispatcher, [&] { return ran.size() == 4; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(onMainThread);
}

TEST(DispatchTimer, DestroyingItDropsTheJobsNotYetRunEvenOncePosted) {
    auto dispatcher = std::make_shared<engine::Dispatcher>();
    bool ran = false;
    {
        engine::DispatchTimer timer(dispatcher);
        timer.After(0ms, [&] { ran = true; });
        timer.After(1h, [&] { ran = true; });
        // The first is posted to the dispatcher before the timer goes, but not run.
        ASSERT_TRUE(support::FramesUntil([&] { return dispatcher->pendingCount() > 0; },
                                         [&] { dispatcher->WaitForJob(10ms); },
                                         support::PumpLimit::Seconds(5)));
        // The job due in an hour is still with the timer, so exactly one is waiting here.
        ASSERT_EQ(dispatcher->pendingCount(), 1u);
    }
    // The dispatcher outlives the timer and still holds the posted job, which must now do nothing.
    dispatcher->RunJobs();
    EXPECT_FALSE(ran);
}

} // namespace
