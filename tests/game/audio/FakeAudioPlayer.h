#pragma once
// An audio player for tests of the audio manager and the screens that start the music.

#include "game/audio/AudioPlayer.h"

#include <string>
#include <vector>

// Records what would be heard: the clip started, the one-shots; silent while disabled, as the
// engine's players are.
struct FakeAudioState {
    bool enabled = true;
    bool loop = false;
    bool playing = false;
    engine::AudioClip clip;
    std::vector<std::string> started; // every Play, by clip path
    std::vector<std::string> oneShots;
    int stops = 0;
};

class FakeAudioPlayer : public AudioPlayer {
public:
    explicit FakeAudioPlayer(FakeAudioState& s) : s(s) {}
    void SetEnabled(bool enabled) override {
        s.enabled = enabled;
        if (!enabled) {
            s.playing = false;
        }
    }
    bool enabled() const override { return s.enabled; }
    void SetClip(const engine::AudioClip& clip) override { s.clip = clip; }
    engine::AudioClip clip() const override { return s.clip; }
    void SetLoop(bool loop) override { s.loop = loop; }
    bool loop() const override { return s.loop; }
    void Play() override {
        if (s.enabled && !s.clip.Empty()) {
            s.playing = true;
            s.started.push_back(s.clip.path);
        }
    }
    void Stop() override {
        s.playing = false;
        ++s.stops;
    }
    bool isPlaying() const override { return s.playing; }
    void PlayOneShot(const engine::AudioClip& clip) override {
        if (s.enabled) {
            s.oneShots.push_back(clip.path);
        }
    }

private:
    FakeAudioState& s;
};
