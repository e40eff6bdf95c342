/*
 * Checks how jobs from other threads are handed to the thread that made the dispatcher. On that
 * thread Run executes the job at once; on another it queues the job and blocks until RunQueuedJobs
 * has run it or Close has dropped it, and the result tells which. The tests therefore wait for a
 * job to be queued before they act, and pump or close before they join.
 */
#include "game/ads/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

// The worker must set the flag after its Run has returned, otherwise this loop never ends.
void PumpUntil(MainThreadDispatcher& dispatcher, const std::atomic<bool>& done) {
    while (!done) {
        dispatcher.RunQueuedJobs();
        std::this_thread::yield();
    }
}

TEST(MainThreadDispatcher, MainThreadJobRunsAtOnce) {
    MainThreadDispatcher dispatcher;
    bool ran = false;
    EXPECT_TRUE(dispatcher.Run([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(dispatcher.queuedCount(), 0u);
}

TEST(MainThreadDispatcher, OtherThreadWaitsUntilTheMainThreadRanItsJob) {
    MainThreadDispatcher dispatcher;
    std::thread::id ranOn;
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        dispatcher.Run([&] { ranOn = std::this_thread::get_id(); });
        returned = true;
    });
    // Once the job is queued and nobody has run it, the worker cannot have returned, so the check
    // below does not depend on timing.
    while (dispatcher.queuedCount() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(returned) << "the worker waits for the next frame";
    PumpUntil(dispatcher, returned);
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadDispatcher, JobErrorIsRaisedAgainOnTheWaitingThread) {
    MainThreadDispatcher dispatcher;
    std::atomic<bool> done{false};
    std::string caught;
    std::thread worker([&] {
        try {
            dispatcher.Run([] { throw std::runtime_error("bad result"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        // Set outside the try so that the pump also ends when nothing is thrown.
        done = true;
    });
    PumpUntil(dispatcher, done);
    worker.join();
    EXPECT_EQ(caught, "bad result");
}

TEST(MainThreadDispatcher, CloseReleasesAWaitingThreadAndDropsItsJob) {
    MainThreadDispatcher dispatcher;
    // Plain bools are enough, because both are read only after the join.
    bool ran = false;
    bool accepted = true;
    std::thread worker([&] { accepted = dispatcher.Run([&] { ran = true; }); });
    while (dispatcher.queuedCount() == 0) {
        std::this_thread::yield();
    }
    dispatcher.Close();
    worker.join();
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(ran);
    // The dropped job has left the queue, so there is nothing to run.
    EXPECT_EQ(dispatcher.RunQueuedJobs(), 0u);
}

} // namespace
