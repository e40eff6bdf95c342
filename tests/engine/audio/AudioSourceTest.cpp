/*
 * Checks how sound players behave as the game sees them: looping music, overlapping one-shots,
 * missing clips, and the play states reported when no device opens. The suite writes two short WAV
 * files once and shares them, while each test gets its own world of players. The audio device is
 * shared by the whole process and its driver comes from an environment variable, so the test that
 * changes the driver closes the device before and after.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDevice.h"

#include "engine/core/World.h"
#include "support/TempFolder.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void WriteWav(const std::filesystem::path& path, float seconds) {
    // Mono 16-bit sound takes two bytes per sample, so 5 seconds give 110250 samples and 220500
    // bytes.
    const std::uint32_t rate = 22050, samples = std::uint32_t(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8,
    // plus the samples.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // The sign flips after 50 samples, a period of 100, which at 22050 samples a second is a 220.5
    // Hz tone.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(std::uint16_t((i / 50) % 2 ? 2000 : -2000));
}

class AudioSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must be set before the device opens, since SDL reads it when audio starts. The dummy
        // driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::make_unique<support::TempFolder>("halvane-audio-test");
        WriteWav(Folder() / "long.wav", 5.0f);
        WriteWav(Folder() / "pop.wav", 0.5f);
    }
    static void TearDownTestSuite() {
        engine::AudioDevice::Get().Close();
        folder.reset();
    }
    static const std::filesystem::path& Folder() { return folder->path; }
    static engine::AudioClip Clip(const char* name) { return {(Folder() / name).string()}; }

    engine::AudioSource* Player() { return world.CreateObject("Music")->AddComponent<engine::AudioSource>(); }
    // The long clip looping, as the game's music plays.
    engine::AudioSource* PlayMusic() {
        engine::AudioSource* music = Player();
        music->clip = Clip("long.wav");
        music->loop = true;
        music->Play();
        return music;
    }

    // The test suite's sound files, made once for all its tests.
    static inline std::unique_ptr<support::TempFolder> folder;
    engine::World world;
};

TEST_F(AudioSourceTest, MusicLoopsUntilStoppedAndADisabledPlayerIsSilent) {
    if (!engine::AudioDevice::Get().available())
        GTEST_SKIP() << "SDL's dummy audio driver is not available";
    engine::AudioSource* music = PlayMusic();
    EXPECT_TRUE(music->isPlaying());
    // A muted player still counts as playing; mute changes what is heard, not the state.
    music->SetMute(true);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());

    music->Play();
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    // Play on a disabled player is ignored, so the player has to be enabled before Play works
    // again.
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    music->SetEnabled(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    music->object()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
    if (!engine::AudioDevice::Get().available())
        GTEST_SKIP() << "SDL's dummy audio driver is not available";
    engine::AudioSource* music = PlayMusic();
    engine::AudioSource* effects = Player();
    for (int i = 0; i < 3; ++i)
        effects->PlayOneShot(Clip("pop.wav"));
    EXPECT_TRUE(music->isPlaying());
    // One looping music clip and three pops make 4 busy channels; -1 asks SDL_mixer to count them
    // all. The half-second pops must still be sounding at this point.
    EXPECT_EQ(Mix_Playing(-1), 4);
    EXPECT_FALSE(effects->isPlaying()); // one-shots are not the player's clip
    effects->SetEnabled(false);
    effects->PlayOneShot(Clip("pop.wav"));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, AMissingFileOrClipPlaysNothing) {
    engine::AudioSource* player = Player();
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    player->clip = Clip("no-such.wav");
    player->loop = true;
    player->Play();
    // Without a device this check is skipped, because play states are then tracked without real
    // sound.
    if (engine::AudioDevice::Get().available()) {
        EXPECT_FALSE(player->isPlaying());
    }
    player->PlayOneShot(Clip("no-such.wav"));
}

TEST_F(AudioSourceTest, WithoutADeviceTheGameSeesTheSameStates) {
    // Close first, so that the next use of the device has to open it again and meets the unknown
    // driver.
    engine::AudioDevice::Get().Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(engine::AudioDevice::Get().available());
    engine::AudioSource* music = PlayMusic();
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    music->PlayOneShot(Clip("pop.wav"));

    // The variable and the device outlive this test, so both are reset for tests that run later in
    // the same process.
    engine::AudioDevice::Get().Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
