#pragma once

#include <cstdint>

namespace engine {

// Keeps frames to the target rate when v-sync does not: waits out what is left of each frame's
// share of a second. Deadlines advance by whole frames, so one slow frame is caught up instead of
// shifting every later frame; after a long stall (more than a few frames) the schedule restarts.
class FramePacer {
public:
    // Seconds of the real clock since the previous call (the frame's delta); the first call
    // answers one frame at 60 per second.
    float Tick();
    // Sleeps until the next frame is due at `framesPerSecond` (<= 0: no wait).
    void Wait(int framesPerSecond);

private:
    static double Now();
    double last = -1;
    double next = -1;
};

} // namespace engine
