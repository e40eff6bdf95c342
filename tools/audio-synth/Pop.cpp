#include "tools/audio-synth/Compositions.h"

#include <cmath>
#include <numbers>

namespace synth {

StereoBuffer ComposePop() {
    constexpr double LENGTH = 0.14;
    StereoBuffer out(static_cast<std::size_t>(LENGTH * SAMPLE_RATE), false);
    std::uint32_t noise = 0x2545F491u;
    double phase = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // A bubble: the pitch falls fast while the body decays, with a tiny click in front.
        double frequency = 380.0 + 900.0 * std::exp(-t * 45.0);
        phase += frequency / SAMPLE_RATE;
        double body = std::sin(2.0 * std::numbers::pi * phase) * std::exp(-t * 32.0);
        double click = Noise(noise) * std::exp(-t * 900.0) * 0.35;
        auto value = static_cast<float>(body + click);
        out.Mix(i, value, value);
    }
    out.Normalize(0.9f);
    return out;
}

} // namespace synth
