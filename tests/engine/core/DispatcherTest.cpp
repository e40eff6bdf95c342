/*
 * Checks that work handed over by other threads runs on the main thread, in order, and that seeded
 * random numbers repeat. Jobs go into a queue which the main thread empties once a frame, through
 * a world's Step or by calling RunJobs directly. The waiting form of posting blocks the caller
 * until its job has run, failed or been dropped, so those tests run a worker thread beside a main
 * thread that pumps the queue.
 */
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(DispatcherTest, JobsFromOtherThreadsRunOnTheMainThreadInPostingOrder) {
    engine::World world;
    std::vector<int> order;
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // The loop counter is captured by value, because the job runs long after the loop has
            // moved on.
            world.dispatcher().Post([&, i] {
                if (!world.dispatcher().IsMainThread()) {
                    ++offMain;
                }
                order.push_back(i);
            });
        }
    });
    // Joining before the Step means all 100 jobs are queued, so a single frame must run them all.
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
        // Posted while RunJobs is running, so it must land in the next batch: the first call runs
        // 2 jobs and leaves ran at 1, the second runs 1 and makes it 2.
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
    // An empty or reversed range gives back its lower argument instead of failing.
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

// Plays the main thread's part until the worker reports back. There is no frame limit, so the
// worker must set done on each way out.
void PumpUntil(engine::Dispatcher& dispatcher, const std::atomic<bool>& done) {
    while (!done) {
        dispatcher.RunJobs();
        std::this_thread::yield();
    }
}

TEST(DispatcherPostAndWait, MainThreadJobRunsAtOnce) {
    engine::Dispatcher dispatcher;
    bool ran = false;
    // Queueing here would hang: the thread that has to run the job would be the one waiting for
    // it.
    EXPECT_TRUE(dispatcher.PostAndWait([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(dispatcher.pendingCount(), 0u);
}

TEST(DispatcherPostAndWait, OtherThreadWaitsUntilTheMainThreadRanItsJob) {
    engine::Dispatcher dispatcher;
    std::thread::id ranOn;
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        dispatcher.PostAndWait([&] { ranOn = std::this_thread::get_id(); });
        returned = true;
    });
    // Wait until the job is queued; nothing has called RunJobs yet, so the worker must still be
    // blocked.
    while (dispatcher.pendingCount() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(returned) << "the worker waits for the next frame";
    PumpUntil(dispatcher, returned);
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DispatcherPostAndWait, JobErrorIsRaisedAgainOnTheWaitingThread) {
    engine::Dispatcher dispatcher;
    std::atomic<bool> done{false};
    std::string caught;
    std::thread worker([&] {
        try {
            dispatcher.PostAndWait([] { throw std::runtime_error("bad result"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        // Set outside the try block, so the pump ends whether or not the error arrived.
        done = true;
    });
    PumpUntil(dispatcher, done);
    worker.join();
    EXPECT_EQ(caught, "bad result");
}

TEST(DispatcherPostAndWait, CloseReleasesAWaitingThreadAndDropsItsJob) {
    engine::Dispatcher dispatcher;
    bool ran = false;
    bool accepted = true;
    std::thread worker([&] { accepted = dispatcher.PostAndWait([&] { ran = true; }); });
    while (dispatcher.pendingCount() == 0) {
        std::this_thread::yield();
    }
    dispatcher.Close();
    // The plain bools are read after the join, which makes the worker's writes visible here.
    worker.join();
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(ran);
    EXPECT_EQ(dispatcher.RunJobs(), 0u);
}

} // namespace
