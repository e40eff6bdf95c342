/*
 * Applies the progress before testing for the end, so a zero or negative duration calls apply(1)
 * once without waiting for a frame.
 */
#include "game/battle/match/GameTimeTween.h"

#include "engine/core/Time.h"

#include <algorithm>

engine::Routine TweenOverGameTime(float duration, std::function<void(float)> apply) {
    for (float elapsed = 0.0f;;) {
        apply(duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f);
        if (elapsed >= duration) {
            break;
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}
