/*
 * Builds the looping track by adding layers into one wrapping stereo buffer. For each bar the
 * chord from PROGRESSION drives bass, arpeggio and pad, and the drums follow the bar number; the
 * melody, whose beats count from the start of the track, is added once afterwards. Layers only add
 * to the samples, so the level is set at the very end, when the sum is known.
 */
#include "tools/audio-synth/Compositions.h"

#include <array>

namespace synth {

namespace {

constexpr double BPM = 116.0;
// Seconds per beat: 60 / 116 is about 0.517, which makes a bar about 2.07 s.
constexpr double BEAT = 60.0 / BPM;
constexpr int BARS = 16;
constexpr int BEATS_PER_BAR = 4;

struct Chord {
    int bass;                 // MIDI note of the bass root
    std::array<int, 3> tones; // the voicing the pad holds and the arpeggio walks
};

constexpr Chord C{36, {60, 64, 67}};
constexpr Chord G{43, {59, 62, 67}};
constexpr Chord Am{45, {60, 64, 69}};
constexpr Chord F{41, {60, 65, 69}};

// Ends on G so the loop resolves into the C it starts with.
constexpr std::array<Chord, BARS> PROGRESSION{C, G, Am, F, C, G, F, G, Am, F, C, G, Am, F, G, G};

struct MelodyNote {
    double beat;   // from the start of the track
    double beats;  // length
    int midi;
};

// Two eight-bar phrases; (bar, beat in bar, length, note).
constexpr double B(int bar, double beat) { return (bar - 1) * BEATS_PER_BAR + beat; }
constexpr MelodyNote MELODY[] = {
    {B(1, 0), 1, 76}, {B(1, 1), 1, 79}, {B(1, 2), 0.5, 76}, {B(1, 2.5), 0.5, 74}, {B(1, 3), 1, 72},
    {B(2, 0), 1.5, 74}, {B(2, 1.5), 0.5, 71}, {B(2, 2), 1, 74}, {B(2, 3), 1, 79},
    {B(3, 0), 1, 76}, {B(3, 1), 1, 72}, {B(3, 2), 1, 69}, {B(3, 3), 1, 72},
    {B(4, 0), 1.5, 69}, {B(4, 1.5), 0.5, 67}, {B(4, 2), 1, 69}, {B(4, 3), 1, 72},
    {B(5, 0), 1, 79}, {B(5, 1), 1, 76}, {B(5, 2), 0.5, 79}, {B(5, 2.5), 0.5, 81}, {B(5, 3), 1, 79},
    {B(6, 0), 1.5, 74}, {B(6, 1.5), 0.5, 76}, {B(6, 2), 1, 74}, {B(6, 3), 1, 71},
    {B(7, 0), 1, 72}, {B(7, 1), 1, 69}, {B(7, 2), 1, 72}, {B(7, 3), 1, 77},
    {B(8, 0), 3, 74},
    {B(9, 0), 1, 81}, {B(9, 1), 1, 76}, {B(9, 2), 1, 72}, {B(9, 3), 1, 76},
    {B(10, 0), 1.5, 77}, {B(10, 1.5), 0.5, 76}, {B(10, 2), 1, 72}, {B(10, 3), 1, 69},
    {B(11, 0), 1, 67}, {B(11, 1), 1, 72}, {B(11, 2), 1, 76}, {B(11, 3), 1, 79},
    {B(12, 0), 1, 83}, {B(12, 1), 0.5, 81}, {B(12, 1.5), 0.5, 79}, {B(12, 2), 2, 74},
    {B(13, 0), 1, 76}, {B(13, 1), 1, 81}, {B(13, 2), 1, 79}, {B(13, 3), 1, 76},
    {B(14, 0), 1, 77}, {B(14, 1), 1, 81}, {B(14, 2), 1, 79}, {B(14, 3), 1, 77},
    {B(15, 0), 1, 74}, {B(15, 1), 1, 79}, {B(15, 2), 1, 71}, {B(15, 3), 1, 74},
    {B(16, 0), 2, 67}, {B(16, 2), 1, 71}, {B(16, 3), 1, 74},
};

// Start time in seconds, with bars counted from 0 as in the loop of ComposeMainTheme: At(1, 2) is
// 6 beats, about 3.10 s.
double At(int bar, double beatInBar) { return (bar * BEATS_PER_BAR + beatInBar) * BEAT; }

void AddBass(StereoBuffer& out, int bar, const Chord& chord) {
    // Root, root, octave, root, fifth, root, octave, fifth: a walking eighth-note figure.
    constexpr std::array<int, 8> steps{0, 0, 12, 0, 7, 0, 12, 7};
    for (int i = 0; i < 8; ++i) {
        Note n;
        n.startSeconds = At(bar, i * 0.5);
        // Sounds for 0.42 of a beat in a slot of 0.5. With the 0.05 s release the tail runs about
        // 9 ms into the next note.
        n.lengthSeconds = BEAT * 0.42;
        n.frequency = MidiToHz(chord.bass + steps[i]);
        n.volume = 0.30f;
        n.wave = Wave::SoftSquare;
        n.decay = 0.12;
        n.sustain = 0.55f;
        n.release = 0.05;
        RenderNote(out, n);
    }
}

void AddArpeggio(StereoBuffer& out, int bar, const Chord& chord) {
    constexpr std::array<int, 4> order{0, 1, 2, 1};
    for (int i = 0; i < 16; ++i) {
        Note n;
        n.startSeconds = At(bar, i * 0.25);
        n.lengthSeconds = BEAT * 0.2;
        // The order goes up and back through the voicing, an octave higher: C gives 72, 76, 79, 76
        // in each beat.
        n.frequency = MidiToHz(chord.tones[order[i % 4]] + 12);
        n.volume = (i % 4 == 0) ? 0.13f : 0.09f;
        n.pan = (i % 2 == 0) ? -0.35f : 0.35f;
        n.wave = Wave::Triangle;
        n.attack = 0.003;
        n.decay = 0.09;
        n.sustain = 0.15f;
        n.release = 0.12;
        RenderNote(out, n);
    }
}

void AddPad(StereoBuffer& out, int bar, const Chord& chord) {
    for (std::size_t i = 0; i < chord.tones.size(); ++i) {
        Note n;
        n.startSeconds = At(bar, 0);
        // Held for 0.92 of the bar, about 1.90 s; the 0.35 s release then reaches into the next
        // bar, so it overlaps the slow attack of the next chord. In the last bar this tail wraps
        // to the start of the buffer.
        n.lengthSeconds = BEAT * BEATS_PER_BAR * 0.92;
        n.frequency = MidiToHz(chord.tones[i]);
        n.volume = 0.045f;
        // Spreads the three tones across the stereo field at -0.5, 0 and 0.5.
        n.pan = -0.5f + 0.5f * static_cast<float>(i);
        n.wave = Wave::SoftSaw;
        n.attack = 0.25;
        n.decay = 0.3;
        n.sustain = 0.8f;
        n.release = 0.35;
        n.vibratoHz = 4.5;
        n.vibratoDepth = 0.06;
        RenderNote(out, n);
    }
}

// The noise state is passed by reference and carries on from hit to hit and bar to bar, so
// successive snares and hats differ. Reordering these calls changes the rendered samples.
void AddDrums(StereoBuffer& out, int bar, std::uint32_t& noise) {
    RenderKick(out, At(bar, 0), 0.55f);
    RenderKick(out, At(bar, 2), 0.5f);
    if (bar % 2 == 1) {
        RenderKick(out, At(bar, 2.5), 0.35f);
    }
    RenderSnare(out, At(bar, 1), 0.3f, noise);
    RenderSnare(out, At(bar, 3), 0.3f, noise);
    for (int i = 0; i < 8; ++i) {
        // Odd steps fall between the beats and are the louder ones.
        RenderHat(out, At(bar, i * 0.5), (i % 2 == 1) ? 0.16f : 0.08f, 0.4f, noise);
    }
}

void AddMelody(StereoBuffer& out) {
    for (const MelodyNote& m : MELODY) {
        Note n;
        n.startSeconds = m.beat * BEAT;
        n.lengthSeconds = m.beats * BEAT * 0.85;
        n.frequency = MidiToHz(m.midi);
        n.volume = 0.2f;
        n.pan = 0.1f;
        n.wave = Wave::Triangle;
        n.attack = 0.01;
        n.decay = 0.15;
        n.sustain = 0.6f;
        n.release = 0.15;
        n.vibratoHz = 5.5;
        n.vibratoDepth = 0.12;
        RenderNote(out, n);
    }
}

} // namespace

StereoBuffer ComposeMainTheme() {
    // 64 beats are about 33.103 s, or 1459862 whole frames at 44100 Hz; the fraction is cut off.
    auto frames = static_cast<std::size_t>(BARS * BEATS_PER_BAR * BEAT * SAMPLE_RATE);
    StereoBuffer out(frames, true);
    // Must not be zero, because Noise would then stay at zero for good.
    std::uint32_t noise = 0x9E3779B9u;
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        AddBass(out, bar, chord);
        AddArpeggio(out, bar, chord);
        AddPad(out, bar, chord);
        AddDrums(out, bar, noise);
    }
    AddMelody(out);
    out.Normalize(0.8f);
    return out;
}

} // namespace synth
