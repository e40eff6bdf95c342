/*
 * Plays an effect as a function of elapsed time. The first Update records the object's pose, and
 * each Update computes position, scale, turn and alpha afresh from that pose, so nothing drifts
 * with the frame rate, and other changes to the transform are overwritten.
 */
#include "game/art/TimedEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {

void SetAlpha(engine::Object& object, float alpha) {
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->animationTint = engine::Color{255, 255, 255, a};
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

void TimedEffect::Begin() {
    begun = true;
    origin = object()->localPosition();
    baseScale = object()->localScale();
    baseRotation = object()->localRotation();
}

void TimedEffect::Update() {
    if (object() == nullptr) {
        return;
    }
    if (!begun) {
        Begin();
    }
    time += useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A duration of zero or less would otherwise divide by zero; it ends at the first frame that
    // advances time by a millisecond.
    const float length = std::max(duration, 0.001f);
    if (loop) {
        time = std::fmod(time, length);
    }
    Apply(std::min(time / length, 1.0f));
    if (!loop && time >= length && destroyAtEnd) {
        engine::Destroy(object());
    }
}

void TimedEffect::Apply(float t) {
    const float seconds = t * duration;
    // With speed 100, gravity -200 and half a second gone, the shift is 50 - 25 = 25.
    engine::Vec3 position = origin + velocity * seconds + gravity * (0.5f * seconds * seconds);
    object()->SetLocalPosition(position);
    float factor = 1.0f;
    // Keeps both divisions below away from zero.
    const float peak = std::clamp(peakAt, 0.001f, 0.999f);
    if (t < peak) {
        factor = Lerp(scaleKeys[0], scaleKeys[1], t / peak);
    } else {
        factor = Lerp(scaleKeys[1], scaleKeys[2], (t - peak) / (1.0f - peak));
    }
    object()->SetLocalScale({baseScale.x * factor, baseScale.y * factor, baseScale.z});
    object()->SetLocalRotation(baseRotation + spin * seconds);
    if (fadeFrom < 1.0f || fadeIn > 0.0f) {
        float alpha = 1.0f;
        if (fadeIn > 0.0f && t < fadeIn) {
            alpha = t / fadeIn;
        }
        if (fadeFrom < 1.0f && t > fadeFrom) {
            // With fadeFrom 0.6, t 0.8 gives alpha 0.5. Where both fades overlap, the lower alpha
            // wins.
            alpha = std::min(alpha, 1.0f - (t - fadeFrom) / (1.0f - fadeFrom));
        }
        SetAlpha(*object(), alpha);
    }
}
