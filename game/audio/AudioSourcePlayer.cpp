/*
 * Forwards each call to the wrapped engine source behind a null check, so a player built without
 * one ignores commands, answers false to its queries and returns a default-built clip. The source
 * is a raw pointer that is neither owned nor cleared here, so it must stay valid while the player
 * is in use.
 */
#include "game/audio/AudioSourcePlayer.h"

#include "engine/audio/AudioSource.h"

void AudioSourcePlayer::SetEnabled(bool enabled) {
    if (source) {
        source->SetEnabled(enabled);
    }
}

bool AudioSourcePlayer::enabled() const {
    return source && source->enabled();
}

void AudioSourcePlayer::SetClip(const engine::AudioClip& clip) {
    if (source) {
        source->clip = clip;
    }
}

engine::AudioClip AudioSourcePlayer::clip() const {
    return source ? source->clip : engine::AudioClip{};
}

void AudioSourcePlayer::SetLoop(bool loop) {
    if (source) {
        source->loop = loop;
    }
}

bool AudioSourcePlayer::loop() const {
    return source && source->loop;
}

void AudioSourcePlayer::Play() {
    if (source) {
        source->Play();
    }
}

void AudioSourcePlayer::Stop() {
    if (source) {
        source->Stop();
    }
}

bool AudioSourcePlayer::isPlaying() const {
    return source && source->isPlaying();
}

void AudioSourcePlayer::PlayOneShot(const engine::AudioClip& clip) {
    if (source) {
        source->PlayOneShot(clip);
    }
}
