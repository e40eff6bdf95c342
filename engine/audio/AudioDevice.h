#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The process' sound output over SDL_mixer, opened on first use. Without an audio device (a
// server, CI with no sound card) it says so once in the log and every call does nothing, so the
// game runs the same with or without sound. Clips are decoded once and kept. Main thread only.
class AudioDevice {
public:
    static AudioDevice& Get();

    // Whether sound really goes out (false without a device).
    bool available();
    // Plays the clip on a free channel (loops < 0: forever); answers the channel or -1.
    int Play(const AudioClip& clip, int loops, float volume, std::uint64_t owner);
    void Stop(int channel, std::uint64_t owner);
    // Whether `owner` still plays on the channel it was given.
    bool IsPlaying(int channel, std::uint64_t owner);
    void SetVolume(int channel, std::uint64_t owner, float volume);

    // Closes the device and forgets the clips; the next call opens it again (tests switch
    // drivers this way).
    void Close();
    std::size_t loadedClipCount() const { return chunks.size(); }

private:
    AudioDevice() = default;
    ~AudioDevice();
    bool Open();
    Mix_Chunk* Load(const AudioClip& clip);

    bool tried = false;
    bool open = false;
    bool ownsSubsystem = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::vector<std::uint64_t> owners; // by channel: who plays there now
};

} // namespace engine
