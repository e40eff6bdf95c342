#pragma once
// A wait the backend gave in whole seconds ("MissingTime", "RemainingTime"), counted down by the
// frames' time, so the label follows the clock however long each frame is, and its end is seen
// once.
//
//   countdown.Start(missingTime);
//   every frame: if (countdown.Advance(dt)) label = Countdown(countdown.Remaining());
//                if (countdown.JustEnded()) reload;

#include <algorithm>
#include <cmath>
#include <cstdint>

class SecondsCountdown {
public:
    void Start(std::int64_t seconds) {
        left = static_cast<double>(std::max<std::int64_t>(0, seconds));
        running = left > 0;
        ended = false;
    }
    void Stop() {
        running = false;
        ended = false;
    }
    // Answers whether the whole seconds left changed.
    bool Advance(double seconds) {
        ended = false;
        if (!running) {
            return false;
        }
        const std::int64_t before = Remaining();
        left = std::max(0.0, left - std::max(0.0, seconds));
        if (left <= 0) {
            running = false;
            ended = true;
        }
        return Remaining() != before;
    }
    // Whole seconds left, rounded up (a wait of 0.4 s still shows as a second).
    std::int64_t Remaining() const { return static_cast<std::int64_t>(std::ceil(left)); }
    bool Running() const { return running; }
    // True for the one Advance that reached 0.
    bool JustEnded() const { return ended; }

private:
    double left = 0;
    bool running = false;
    bool ended = false;
};
