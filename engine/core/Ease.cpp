/*
 * Computes eased progress from polynomials, clamping t first so that values outside the range give
 * the curve's ends.
 */
#include "engine/core/Ease.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - u * u;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - u * u * u * u;
    case Ease::InOutQuart:
        // The halves meet at t = 0.5, where both give 0.5.
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
    }
    return t;
}

} // namespace engine
