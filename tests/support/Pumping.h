#pragma once
// The tests' frame pumps: frames until a condition holds, or a failure that says how long it was
// waited for. Each answers a gtest assertion result, to use as
//
//   ASSERT_TRUE(support::JobsUntil(*dispatcher, [&] { return answered; }));
//   ASSERT_TRUE(support::StepsUntil(world, [&] { return match->CanStartMove(); }, 0.05f,
//                                   support::PumpLimit::Frames(4000)));

#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace support {

using Condition = std::function<bool()>;

// A pump's result as gtest reads it: the failure message says how many frames and seconds went by.
::testing::AssertionResult Reached(const PumpResult& pumped);

// `frame` until `done`.
[[nodiscard]] ::testing::AssertionResult
FramesUntil(const Condition& done, const std::function<void()>& frame, PumpLimit limit = {});

// The frame loop's job step alone: waits up to `wait` for a job from another thread, then runs
// what was posted, until `done`.
[[nodiscard]] ::testing::AssertionResult
JobsUntil(engine::Dispatcher& dispatcher, const Condition& done, PumpLimit limit = PumpLimit::Seconds(5),
          std::chrono::milliseconds wait = std::chrono::milliseconds(10));
// The same for a world's dispatcher, with the world's own job step.
[[nodiscard]] ::testing::AssertionResult
JobsUntil(engine::World& world, const Condition& done, PumpLimit limit = PumpLimit::Seconds(20),
          std::chrono::milliseconds wait = std::chrono::milliseconds(20));

// Whole frames of `seconds` each on the world, until `done`.
[[nodiscard]] ::testing::AssertionResult StepsUntil(engine::World& world, const Condition& done,
                                                    float seconds, PumpLimit limit);

} // namespace support
