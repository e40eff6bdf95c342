#pragma once

#include "engine/audio/AudioClip.h"

// What the audio manager needs of an audio player: one clip (looped or not), one-shots mixed over
// it, and an enabled switch. A disabled player is silent and ignores Play until enabled again.
// The game's players are AudioSourcePlayer (engine::AudioSource); tests use a fake.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void SetClip(const engine::AudioClip& clip) = 0;
    virtual engine::AudioClip clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    // From the start of the clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void PlayOneShot(const engine::AudioClip& clip) = 0;
};
