#include "sim/ScreenFrameClock.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// SplitMix64's finaliser: neighbouring frame numbers get unrelated latenesses.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

ScreenFrameClock::ScreenFrameClock(std::uint64_t seed) : seed(Mix(seed)) {}

double ScreenFrameClock::WakeUpSeconds(std::uint64_t frame) const {
    const double unit = static_cast<double>(Mix(seed ^ frame) >> 11) / static_cast<double>(1ull << 53);
    return static_cast<double>(frame) / FRAMES_PER_SECOND + unit * MAX_LATENESS_SECONDS;
}

float ScreenFrameClock::DeltaTo(std::uint64_t frame) const {
    return static_cast<float>(WakeUpSeconds(frame) - WakeUpSeconds(current));
}

float ScreenFrameClock::Advance(double seconds, int maxFrames) {
    const std::uint64_t most = static_cast<std::uint64_t>(std::max(1, maxFrames));
    // Past the last frame allowed any wait is as good as another.
    seconds =
        std::isnan(seconds) ? 0.0 : std::min(seconds, static_cast<double>(most + 1) / FRAMES_PER_SECOND);
    // A frame's delta is within a lateness of its whole frames, so no earlier frame can reach it.
    const double earliest = std::floor((seconds - MAX_LATENESS_SECONDS) * FRAMES_PER_SECOND);
    std::uint64_t frames = static_cast<std::uint64_t>(std::clamp(earliest, 1.0, static_cast<double>(most)));
    while (frames < most && DeltaTo(current + frames) < seconds) {
        ++frames;
    }
    const float delta = DeltaTo(current + frames);
    current += frames;
    return delta;
}

} // namespace sim
