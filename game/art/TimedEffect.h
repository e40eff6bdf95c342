#pragma once
// Moves, scales, turns and fades its object over a short time, in game time (or real time), then
// optionally destroys it: the building block of bursts, sparks, flashes and floating numbers.
//
//   auto* rise = notice->AddComponent<TimedEffect>();
//   rise->duration = 0.8f;
//   rise->velocity = {0, 100, 0};      // canvas units per second
//   rise->scaleKeys = {0.6f, 1.2f, 1.0f};
//   rise->fadeFrom = 0.6f;              // fraction of the duration where fading starts
//
// With `loop` it repeats forever (a pulse) and never destroys its object. The effect is laid over
// the object's transform as it was when the effect started.

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

#include <array>

class TimedEffect : public engine::ComponentBase<TimedEffect> {
public:
    float duration = 0.5f;
    bool loop = false;
    bool destroyAtEnd = true;
    bool useUnscaledTime = false;
    // Canvas units per second, and the change of that speed per second (sparks fall).
    engine::Vec3 velocity;
    engine::Vec3 gravity;
    // Scale factors at the start, at `peakAt` (fraction of the duration) and at the end.
    std::array<float, 3> scaleKeys{1.0f, 1.0f, 1.0f};
    float peakAt = 0.25f;
    // Degrees per second.
    float spin = 0;
    // Fraction of the duration where the fade to clear begins; 1 or more never fades.
    float fadeFrom = 1.0f;
    // Fades in over this fraction of the duration first (0: shown at once).
    float fadeIn = 0.0f;

    float elapsed() const { return time; }
    void Update() override;

private:
    void Begin();
    void Apply(float t);

    bool begun = false;
    float time = 0;
    engine::Vec3 origin;
    engine::Vec3 baseScale = engine::Vec3::One();
    float baseRotation = 0;
};
