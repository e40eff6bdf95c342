#include "engine/net/DispatchTimer.h"

#include "engine/core/Dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs the frame loop's job step until done() or a few seconds have passed.
template <class Done> void PumpUntil(engine::Dispatcher& dispatcher, Done done) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < until) {
        dispatcher.WaitForJob(10ms);
        dispatcher.RunJobs();
    }
}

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
    timer.After(60ms, job(3));
    timer.After(0ms, job(1));
    timer.After(20ms, job(2));
    timer.After(60ms, job(4));
    PumpUntil(*dispatcher, [&] { return ran.size() == 4; });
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
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (dispatcher->pendingCount() == 0 && std::chrono::steady_clock::now() < until) {
            dispatcher->WaitForJob(10ms);
        }
        ASSERT_EQ(dispatcher->pendingCount(), 1u);
    }
    dispatcher->RunJobs();
    EXPECT_FALSE(ran);
}

} // namespace
