#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(DispatcherTest, JobsFromOtherThreadsRunOnTheMainThreadInPostingOrder) {
    engine::World world;
    std::vector<int> order;
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            world.dispatcher().Post([&, i] {
                if (!world.dispatcher().IsMainThread()) {
                    ++offMain;
                }
                order.push_back(i);
            });
        }
    });
    worker.join();
    world.Step(0.016f);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(offMain.load(), 0);
}

TEST(DispatcherTest, JobsPostedByJobsWaitAFrameAndFailuresAreContained) {
    engine::Dispatcher d;
    engine::LogCapture log;
    int ran = 0;
    d.Post([&] {
        d.Post([&] { ++ran; });
        throw std::runtime_error("job broke");
    });
    d.Post([&] { ++ran; });
    EXPECT_EQ(d.RunJobs(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("job broke"));
    EXPECT_EQ(d.RunJobs(), 1u);
    EXPECT_EQ(ran, 2);
    d.Close();
    EXPECT_FALSE(d.Post([&] { ++ran; }));
    EXPECT_EQ(d.RunJobs(), 0u);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    engine::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(engine::Random::Range(0, 6));
    }
    engine::Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const int v = engine::Random::Range(0, 6);
        EXPECT_EQ(v, first[static_cast<std::size_t>(i)]);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5})) << "max is exclusive and every value occurs";
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        const float v = engine::Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float f = engine::Random::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
}

} // namespace
