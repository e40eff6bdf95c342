/*
 * Turns pump results into gtest assertion results. The job and step variants only supply a frame
 * to FramesUntil, which runs PumpUntil and hands the outcome to Reached.
 */
#include "tests/support/Pumping.h"

namespace support {

::testing::AssertionResult Reached(const PumpResult& pumped) {
    if (pumped) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << pumped.Describe();
}

::testing::AssertionResult FramesUntil(const Condition& done, const std::function<void()>& frame,
                                       PumpLimit limit) {
    return Reached(PumpUntil(done, frame, limit));
}

::testing::AssertionResult JobsUntil(engine::Dispatcher& dispatcher, const Condition& done, PumpLimit limit,
                                     std::chrono::milliseconds wait) {
    return FramesUntil(
        done,
        [&] {
            // Waiting first lets a job posted meanwhile by another thread run in this same frame,
            // and keeps an idle pump from spinning through its frames.
            dispatcher.WaitForJob(wait);
            dispatcher.RunJobs();
        },
        limit);
}

::testing::AssertionResult JobsUntil(engine::World& world, const Condition& done, PumpLimit limit,
                                     std::chrono::milliseconds wait) {
    return FramesUntil(
        done,
        [&] {
            world.dispatcher().WaitForJob(wait);
            world.RunJobs();
        },
        limit);
}

::testing::AssertionResult StepsUntil(engine::World& world, const Condition& done, float seconds,
                                      PumpLimit limit) {
    // The condition is looked at between steps, so the world can be up to one step past the moment
    // it came true.
    return FramesUntil(
        done, [&] { world.Step(seconds); }, limit);
}

} // namespace support
