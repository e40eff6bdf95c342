#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

// An audio player on an object: one clip played (and looped when `loop`), plus one-shots mixed
// over it. A disabled player, or one on an inactive object, is silent: it stops what it plays
// and ignores Play until enabled again. `mute` keeps it playing without sound. With no audio
// device it keeps the same state (a looping clip "plays" until stopped), so the game behaves
// the same in CI.
class AudioSource : public ComponentBase<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    AudioClip clip;
    bool loop = false;

    // From the start; stops the clip first when it is already playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Once, on its own channel, not stopped by Stop.
    void PlayOneShot(const AudioClip& oneShot);

    bool mute() const { return muted; }
    void SetMute(bool value);
    float volume() const { return level; }
    void SetVolume(float value);

    void OnDisable() override;
    void OnDestroy() override;

private:
    float Audible() const { return muted ? 0.0f : level; }

    std::uint64_t id;
    bool muted = false;
    float level = 1.0f;
    int channel = -1;
    bool loopingWithoutDevice = false;
};

} // namespace engine
