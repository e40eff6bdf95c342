/*
 * Keeps one static clock with a scaled and an unscaled timeline; a new scale counts from the next
 * Advance, and time already added up is not rescaled.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        LogWarning("Time::SetTimeScale: refused scale " + std::to_string(scale) + "; keeping " +
                   std::to_string(s.timeScale));
        return;
    }
    s.timeScale = scale;
}

// With scale 2, a delta of 0.5 adds 0.5 to unscaledTime and 1.0 to time.
void Time::Advance(double unscaledDeltaSeconds) {
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0) {
        unscaledDeltaSeconds = 0.0;
    }
    s.unscaledDeltaTime = unscaledDeltaSeconds;
    s.deltaTime = unscaledDeltaSeconds * s.timeScale;
    s.unscaledTime += unscaledDeltaSeconds;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() { s = detail::TimeState{}; }

} // namespace engine
