/*
 * Plays a clip through the shared device, keeping the channel it was given and an id of its own;
 * the two together identify its sound in later calls. Mute and level are stored apart, so unmuting
 * brings back the earlier volume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Ids start at 1, leaving 0 for one-shots and unowned channels.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

AudioSource::AudioSource() : id(NextId()) {}

// A copy (Instantiate) is a player of its own: it plays nothing yet.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentBase<AudioSource>(other), clip(other.clip), loop(other.loop), id(NextId()), muted(other.muted),
      level(other.level) {}

void AudioSource::Play() {
    Stop();
    if (!isActiveAndEnabled() || clip.Empty())
        return;
    AudioDevice& device = AudioDevice::Get();
    if (!device.available()) {
        loopingWithoutDevice = loop;
        return;
    }
    // The result may be -1 when no channel is free; the device ignores that number in later calls.
    channel = device.Play(clip, loop ? -1 : 0, Audible(), id);
}

void AudioSource::Stop() {
    AudioDevice::Get().Stop(channel, id);
    channel = -1;
    loopingWithoutDevice = false;
}

bool AudioSource::isPlaying() const {
    return loopingWithoutDevice || AudioDevice::Get().IsPlaying(channel, id);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (!isActiveAndEnabled() || oneShot.Empty())
        return;
    // Owner 0: nobody stops a one-shot, it plays out.
    AudioDevice::Get().Play(oneShot, 0, Audible(), 0);
}

void AudioSource::SetMute(bool value) {
    muted = value;
    AudioDevice::Get().SetVolume(channel, id, Audible());
}

void AudioSource::SetVolume(float value) {
    // 1.7 becomes 1 and -0.2 becomes 0, while NaN or infinity becomes full volume.
    level = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    AudioDevice::Get().SetVolume(channel, id, Audible());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
