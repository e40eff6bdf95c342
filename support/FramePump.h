#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <string>

namespace support {

// What a pump may spend before it gives up: wall-clock time and frames, whichever runs out
// first. A condition that waits on another thread (an HTTP answer, an ads notification) wants
// time; one that only frames move (a tween, a turn of the match) wants a count of frames, so a
// slow machine takes the same course.
struct PumpLimit {
    std::chrono::duration<double> time = std::chrono::seconds(20);
    long frames = std::numeric_limits<long>::max();

    static PumpLimit Seconds(double seconds) { return {std::chrono::duration<double>(seconds)}; }
    static PumpLimit Frames(long count) {
        return {std::chrono::duration<double>(std::numeric_limits<double>::infinity()), count};
    }
};

// How a pump ended.
struct PumpResult {
    bool done = false;
    long frames = 0;
    double seconds = 0;

    explicit operator bool() const { return done; }
    // "still not so after 312 frames and 5.00 s", or "so after ...".
    std::string Describe() const;
};

// Runs `frame` until `done` holds or the limit runs out. `done` is asked before every frame and
// once more after the last, so a condition that already holds costs no frame.
//
//   support::PumpResult pumped = support::PumpUntil([&] { return answered; },
//                                                   [&] { world.Step(0.0f); },
//                                                   support::PumpLimit::Seconds(20));
PumpResult PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame,
                     PumpLimit limit = {});

} // namespace support
