#include "engine/headless/HeadlessFrontEnd.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

float CheckedDelta(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0)
        return seconds;
    LogWarning("HeadlessFrontEnd: a frame delta must be 0 or more seconds; using 1/60");
    return 1.0f / 60;
}

} // namespace

HeadlessFrontEnd::HeadlessFrontEnd(World& world, const FrontEndOptions& options)
    : FrontEnd(world), delta(CheckedDelta(options.headlessDeltaSeconds)),
      drawEveryFrame(options.drawEveryFrame) {
    // Set before anything of SDL starts, so a later audio or video start finds no real device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    canvas = std::make_unique<SoftwareCanvas>();
}

std::unique_ptr<FrontEnd> CreateHeadlessFrontEnd(World& world, const FrontEndOptions& options) {
    return std::make_unique<HeadlessFrontEnd>(world, options);
}

} // namespace engine
