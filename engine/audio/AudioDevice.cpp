/*
 * Plays cached clips on a fixed number of mixer channels, opening the device when a sound is first
 * wanted. Each channel records the owner id it was last given to. Later calls must present the
 * same id, so an old channel number has no effect on a sound another owner has since started
 * there.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int CHANNELS = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. NaN and infinity give silence.
int MixVolume(float volume) {
    if (!std::isfinite(volume))
        return 0;
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    // A failed attempt is remembered too, so later calls neither retry nor log again until Close
    // resets the flag.
    if (tried)
        return open;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no sound: audio did not start (") + SDL_GetError() + ")");
        return false;
    }
    // Set before the mixer opens, so that Close shuts the subsystem down even if the mixer fails.
    ownsSubsystem = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("no sound: no audio device (") + Mix_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    owners.assign(CHANNELS, 0);
    open = true;
    return true;
}

void AudioDevice::Close() {
    if (open) {
        // Playback stops before the chunks it reads are freed, and the mixer closes last.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks) {
            if (chunk)
                Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    chunks.clear();
    owners.clear();
    if (ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL as a whole is shut down only when no other subsystem is still running.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }
    ownsSubsystem = false;
    open = false;
    tried = false;
}

bool AudioDevice::available() {
    return Open();
}

Mix_Chunk* AudioDevice::Load(const AudioClip& clip) {
    auto it = chunks.find(clip.path);
    if (it != chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk)
        LogWarning("sound " + clip.path + " could not be loaded (" + Mix_GetError() + "); it stays silent");
    // A failed load is stored as null, so a bad file is tried and reported once, until Close
    // empties the map.
    return chunks.emplace(clip.path, chunk).first->second;
}

int AudioDevice::Play(const AudioClip& clip, int loops, float volume, std::uint64_t owner) {
    if (clip.Empty() || !Open())
        return -1;
    Mix_Chunk* chunk = Load(clip);
    if (!chunk)
        return -1;
    int channel = Mix_PlayChannel(-1, chunk, loops < 0 ? -1 : loops);
    if (channel < 0 || channel >= int(owners.size()))
        return -1; // every channel busy: the sound is dropped, as a one-shot may be
    owners[channel] = owner;
    // A channel keeps the volume of its previous sound, so each play sets it anew.
    Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void AudioDevice::Stop(int channel, std::uint64_t owner) {
    if (open && channel >= 0 && channel < int(owners.size()) && owners[channel] == owner) {
        Mix_HaltChannel(channel);
        owners[channel] = 0;
    }
}

bool AudioDevice::IsPlaying(int channel, std::uint64_t owner) {
    return open && channel >= 0 && channel < int(owners.size()) && owners[channel] == owner &&
           Mix_Playing(channel) != 0;
}

void AudioDevice::SetVolume(int channel, std::uint64_t owner, float volume) {
    if (open && channel >= 0 && channel < int(owners.size()) && owners[channel] == owner)
        Mix_Volume(channel, MixVolume(volume));
}

} // namespace engine
