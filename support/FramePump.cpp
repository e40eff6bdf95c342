/*
 * Runs frames until a condition holds or a limit is spent, and words the outcome for messages.
 */
#include "support/FramePump.h"

#include <cstdio>

namespace support {

std::string PumpResult::Describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "%s after %ld frame%s and %.2f s", done ? "so" : "still not so", frames,
                  frames == 1 ? "" : "s", seconds);
    return text;
}

PumpResult PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame, PumpLimit limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    PumpResult result;
    const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start); };
    for (;;) {
        result.done = done();
        // With a limit of 3 frames, `done` is asked up to four times and `frame` runs up to three.
        // Time is checked only between frames, so a slow frame can overrun it.
        if (result.done || result.frames >= limit.frames || spent() >= limit.time) {
            break;
        }
        frame();
        ++result.frames;
    }
    result.seconds = spent().count();
    return result;
}

} // namespace support
