#pragma once

#include "game/audio/AudioPlayer.h"

namespace engine {
class AudioSource;
} // namespace engine

// An AudioPlayer over an engine::AudioSource on a scene object; the switch is the component's
// enabled flag, so a disabled player is silent. A missing source makes every call do nothing.
class AudioSourcePlayer : public AudioPlayer {
public:
    explicit AudioSourcePlayer(engine::AudioSource* source) : source(source) {}

    void SetEnabled(bool enabled) override;
    bool enabled() const override;
    void SetClip(const engine::AudioClip& clip) override;
    engine::AudioClip clip() const override;
    void SetLoop(bool loop) override;
    bool loop() const override;
    void Play() override;
    void Stop() override;
    bool isPlaying() const override;
    void PlayOneShot(const engine::AudioClip& clip) override;

private:
    engine::AudioSource* source;
};
