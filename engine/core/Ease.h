#pragma once

namespace engine {

// Easing curves for tweens: progress t in [0, 1] to eased progress.
enum class Ease { Linear, InQuad, OutQuad, InQuart, OutQuart, InOutQuart };

float Evaluate(Ease ease, float t);

} // namespace engine
