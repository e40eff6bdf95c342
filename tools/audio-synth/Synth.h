#pragma once
// Small additive synthesizer for the game's own audio: a few oscillators, envelopes and a
// stereo buffer that wraps at its end, so a score rendered into it loops without a seam.

#include <cstdint>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 44100;

// Interleaved stereo float samples. Mixing past the end wraps to the start when `looping`,
// so a note still ringing at the loop point rings on into the next pass.
class StereoBuffer {
public:
    StereoBuffer(std::size_t frames, bool looping) : samples(frames * 2, 0.0f), loop(looping) {}

    std::size_t Frames() const { return samples.size() / 2; }
    void Mix(std::size_t frame, float left, float right);
    // Scales the whole buffer so its loudest sample reaches `peak`.
    void Normalize(float peak);
    const std::vector<float>& Samples() const { return samples; }

private:
    std::vector<float> samples;
    bool loop;
};

enum class Wave { Sine, Triangle, SoftSquare, SoftSaw };

struct Note {
    double startSeconds = 0;
    double lengthSeconds = 0;
    double frequency = 0;
    float volume = 1.0f;
    float pan = 0.0f;            // -1 left .. 1 right
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.1;          // time to fall from full to the sustain level
    float sustain = 0.7f;
    double release = 0.08;
    double vibratoHz = 0;
    double vibratoDepth = 0;     // in semitones
};

// One band-limited oscillator value at phase (in cycles), built from a few harmonics so the
// waves stay soft and free of aliasing.
float Oscillator(Wave wave, double phase);

void RenderNote(StereoBuffer& buffer, const Note& note);

// Percussion: a falling sine thump, and filtered noise bursts for the snare and the hat.
void RenderKick(StereoBuffer& buffer, double startSeconds, float volume);
void RenderSnare(StereoBuffer& buffer, double startSeconds, float volume, std::uint32_t& noiseState);
void RenderHat(StereoBuffer& buffer, double startSeconds, float volume, float pan, std::uint32_t& noiseState);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(int midiNote);

// Deterministic white noise in [-1, 1], so every build renders the same files.
float Noise(std::uint32_t& state);

} // namespace synth
