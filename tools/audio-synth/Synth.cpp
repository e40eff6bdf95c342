/*
 * Renders notes and drum hits sample by sample and adds them to a StereoBuffer through Mix, which
 * wraps or drops what lies past the end. A note multiplies oscillator, envelope and volume, then
 * splits the value by its pan; drums use fixed decays instead of the envelope. The caller owns the
 * noise state that snare and hat advance. Normalize belongs after the last render, since later
 * sounds would be added at the old scale.
 */
#include "tools/audio-synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Level at t seconds into the note: a rise to 1, a straight fall to sustain, a hold, then the
// release. With attack 0.005, decay 0.1 and sustain 0.7, t = 0.055 is halfway through the decay
// and gives 0.85. A zero attack or decay skips its branch, so neither is divided by.
double Envelope(const Note& note, double t) {
    if (t < note.attack) {
        return t / note.attack;
    }
    double level = note.sustain;
    if (t < note.attack + note.decay) {
        double k = (t - note.attack) / note.decay;
        level = 1.0 + (note.sustain - 1.0) * k;
    }
    // The release scales whatever level was reached, so a note that ends during its decay fades
    // from there without a jump.
    if (t > note.lengthSeconds) {
        double k = (t - note.lengthSeconds) / note.release;
        level *= std::max(0.0, 1.0 - k);
    }
    return level;
}

// Rounds to the nearest frame. Seconds must not be negative, as the result is unsigned.
std::size_t ToFrame(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }

// Maps pan -1..1 to an angle of 0..pi/2: -1 gives gains 1 and 0, the centre about 0.707 each, and
// 1 gives 0 and 1.
void PanGains(float pan, float& left, float& right) {
    // Constant-power panning keeps a sound equally loud wherever it sits.
    double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    left = static_cast<float>(std::cos(angle));
    right = static_cast<float>(std::sin(angle));
}

} // namespace

// Adds to what is there, so overlapping sounds sum. A looping buffer needs at least one frame,
// because the wrap divides by the frame count.
void StereoBuffer::Mix(std::size_t frame, float left, float right) {
    if (frame >= Frames()) {
        if (!loop) {
            return;
        }
        frame %= Frames();
    }
    samples[frame * 2] += left;
    samples[frame * 2 + 1] += right;
}

void StereoBuffer::Normalize(float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent or empty buffer has no peak to scale from, and dividing by it would fail.
    if (loudest <= 0) {
        return;
    }
    float gain = peak / loudest;
    for (float& s : samples) {
        s *= gain;
    }
}

float Oscillator(Wave wave, double phase) {
    double x = TWO_PI * phase;
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(x));
    case Wave::Triangle:
        // The three terms peak together at a quarter cycle, 1 + 1/9 + 1/25 = 1.151, which 0.81
        // brings to about 0.93.
        return static_cast<float>(0.81 * (std::sin(x) - std::sin(3 * x) / 9 + std::sin(5 * x) / 25));
    case Wave::SoftSquare:
        return static_cast<float>(0.9 * (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 + std::sin(7 * x) / 7));
    case Wave::SoftSaw: {
        double sum = 0;
        for (int h = 1; h <= 6; ++h) {
            sum += std::sin(h * x) / h;
        }
        return static_cast<float>(0.55 * sum);
    }
    }
    return 0;
}

void RenderNote(StereoBuffer& buffer, const Note& note) {
    float left = 0;
    float right = 0;
    PanGains(note.pan, left, right);
    std::size_t first = ToFrame(note.startSeconds);
    // Covers the release too, so the tail is rendered past lengthSeconds.
    std::size_t count = ToFrame(note.lengthSeconds + note.release);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double frequency = note.frequency;
        if (note.vibratoDepth > 0) {
            // Twelve semitones double the frequency: a depth of 0.12 swings it by a factor of up
            // to 2^0.01, about 0.7 percent either way.
            frequency *= std::pow(2.0, note.vibratoDepth * std::sin(TWO_PI * note.vibratoHz * t) / 12.0);
        }
        // Phase is summed step by step because the frequency can change; computing it as frequency
        // times t would bend the pitch wrongly.
        phase += frequency / SAMPLE_RATE;
        float value = Oscillator(note.wave, phase) * static_cast<float>(Envelope(note, t)) * note.volume;
        buffer.Mix(first + i, value * left, value * right);
    }
}

void RenderKick(StereoBuffer& buffer, double startSeconds, float volume) {
    std::size_t first = ToFrame(startSeconds);
    std::size_t count = ToFrame(0.35);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The pitch falls from 155 Hz towards 45 Hz.
        double frequency = 45.0 + 110.0 * std::exp(-t * 30.0);
        phase += frequency / SAMPLE_RATE;
        float value = static_cast<float>(std::sin(TWO_PI * phase) * std::exp(-t * 9.0)) * volume;
        buffer.Mix(first + i, value, value);
    }
}

void RenderSnare(StereoBuffer& buffer, double startSeconds, float volume, std::uint32_t& noiseState) {
    std::size_t first = ToFrame(startSeconds);
    std::size_t count = ToFrame(0.22);
    float lowPassed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        float noise = Noise(noiseState);
        // A one-pole low-pass: each step moves 0.45 of the way to the new noise value, which dulls
        // the hiss.
        lowPassed += 0.45f * (noise - lowPassed);
        double tone = std::sin(TWO_PI * 190.0 * t) * std::exp(-t * 25.0);
        float value = static_cast<float>((lowPassed * 0.8 * std::exp(-t * 18.0) + tone * 0.4)) * volume;
        buffer.Mix(first + i, value, value);
    }
}

void RenderHat(StereoBuffer& buffer, double startSeconds, float volume, float pan, std::uint32_t& noiseState) {
    float left = 0;
    float right = 0;
    PanGains(pan, left, right);
    std::size_t first = ToFrame(startSeconds);
    std::size_t count = ToFrame(0.06);
    float previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        float noise = Noise(noiseState);
        float highPassed = noise - previous; // a first difference keeps only the hiss
        previous = noise;
        float value = highPassed * static_cast<float>(std::exp(-t * 70.0)) * volume;
        buffer.Mix(first + i, value * left, value * right);
    }
}

double MidiToHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A xorshift step, then a scale that maps 0..2^32 onto -1..1, with 2^31 at 0. A zero state stays
// zero, so seeds must be nonzero.
float Noise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

} // namespace synth
