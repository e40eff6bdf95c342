/*
 * Drives the audio manager through screen changes and settings switches and checks what its two
 * players were told to do. In most tests the players are fakes that write into state structs held
 * by the test, so a call on the manager can be read back as clips started, one-shots fired and
 * stops counted. Music runs as one looping clip, while effects are fired as one-shots on the other
 * player. The last tests run the manager with no players at all, and then with the real ones on a
 * silent audio driver.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/game/audio/FakeAudioPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    // The holder stays inactive until both fakes and the clips are in place, so whatever the
    // component does on activation already finds them. The looping test depends on this: the fake
    // starts with `loop` false and that test makes no call of its own.
    void SetUp() override {
        engine::Object* holder = world.CreateObject("AudioManager");
        holder->SetActive(false);
        audio = holder->AddComponent<AudioManager>();
        audio->musicManager = std::make_unique<FakeAudioPlayer>(music);
        audio->soundEffectsManager = std::make_unique<FakeAudioPlayer>(effects);
        audio->Musics.mainMusic = {"main.ogg"};
        audio->SoundEffects.pop = {"pop.wav"};
        holder->SetActive(true);
    }

    engine::World world;
    // The manager takes ownership of the players, so the tests look at these structs, which the
    // fakes hold by reference.
    FakeAudioState music, effects;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, MusicPlayerLoopsFromCreation) {
    EXPECT_TRUE(music.loop);
}

// Three calls leave one recorded start: asking for the main music while it is already playing must
// not begin it again.
TEST_F(AudioManagerTest, MainMusicStartsOnceAndRunsOnAcrossScreens) {
    for (int screen = 0; screen < 3; ++screen) {
        audio->StartMainMusic(true);
    }
    EXPECT_EQ(music.started, std::vector<std::string>{"main.ogg"});
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_TRUE(music.loop);
}

// The two recorded starts come from the calls before and after the switch. Enabling the player
// again starts nothing by itself, so without the last call the list would hold one entry.
TEST_F(AudioManagerTest, MusicSwitchOffStartsNothingAndOnAgainWaitsForTheNextScreen) {
    audio->StartMainMusic(false);
    EXPECT_TRUE(music.started.empty());

    audio->StartMainMusic(true);
    // The settings screen switching music off, then on again.
    audio->EnableMusic(false);
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->EnableMusic(true);
    EXPECT_FALSE(audio->IsMusicPlaying());

    audio->StartMainMusic(true);
    EXPECT_EQ(music.started, (std::vector<std::string>{"main.ogg", "main.ogg"}));
}

// The count of one covers both calls: the first finds nothing playing and stops nothing, the
// second stops the main clip before it starts the other.
TEST_F(AudioManagerTest, PlayMusicStopsADifferentClipFirst) {
    audio->PlayMusic(audio->Musics.mainMusic);
    audio->PlayMusic({"other.ogg"});
    EXPECT_EQ(music.stops, 1);
    EXPECT_EQ(music.clip.path, "other.ogg");
    EXPECT_TRUE(music.playing);
}

TEST_F(AudioManagerTest, DisabledMusicPlayerStaysSilent) {
    audio->EnableMusic(false);
    audio->PlayMusic(audio->Musics.mainMusic);
    EXPECT_TRUE(music.started.empty());
    EXPECT_FALSE(audio->IsMusicPlaying());
}

// Three pops give three entries, the one asked for with effects off adds none, and the next one
// after switching on makes four, so a muted pop is dropped and not kept for later.
TEST_F(AudioManagerTest, PopsOverlapAndAreSilentWithEffectsOff) {
    for (int i = 0; i < 3; ++i) {
        audio->PlaySoundEffects(audio->SoundEffects.pop);
    }
    EXPECT_EQ(effects.oneShots.size(), 3u);
    EXPECT_FALSE(effects.playing) << "one-shots never take the player's own clip";

    audio->EnableSoundEffects(false);
    audio->PlaySoundEffects(audio->SoundEffects.pop);
    EXPECT_EQ(effects.oneShots.size(), 3u);
    audio->EnableSoundEffects(true);
    audio->PlaySoundEffects(audio->SoundEffects.pop);
    EXPECT_EQ(effects.oneShots.size(), 4u);
}

// First the manager has no players, then a music player but no main clip. Neither may crash or
// start anything.
TEST(AudioManagerAbsent, MissingPlayersAndClipsDoNothing) {
    engine::World world;
    auto* audio = world.CreateObject("AudioManager")->AddComponent<AudioManager>();
    audio->StartMainMusic(true);
    audio->EnableMusic(false);
    audio->EnableSoundEffects(false);
    audio->StopMusic();
    audio->PlaySoundEffects({"pop.wav"});
    EXPECT_FALSE(audio->IsMusicPlaying());

    FakeAudioState music;
    audio->musicManager = std::make_unique<FakeAudioPlayer>(music);
    audio->StartMainMusic(true); // no clip was found
    EXPECT_TRUE(music.started.empty());
}

// The real players with no audio device: the game keeps the same states and makes no sound.
TEST(AudioManagerBuilt, WorksWithoutAnAudioDevice) {
    // SDL reads this variable when it picks an audio driver, so it is set before the players are
    // built. The last argument replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::World world;
    engine::Object* holder = world.CreateObject("AudioManager");
    holder->SetActive(false);
    AudioManager* audio = AudioManager::Build(holder);
    holder->SetActive(true);
    // A fatal assertion ends the test here, so the lines below never go through a null object or
    // source.
    ASSERT_NE(holder->Find("MusicManager"), nullptr);
    auto* source = holder->Find("MusicManager")->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);

    // A path that leads to no file: starting it, switching it off and stepping a frame must all go
    // through without a crash.
    audio->Musics.mainMusic = {"no-such-file.ogg"};
    audio->StartMainMusic(true);
    audio->PlaySoundEffects(audio->SoundEffects.pop);
    audio->EnableMusic(false);
    EXPECT_FALSE(audio->IsMusicPlaying());
    world.Step(0.016f);
}

} // namespace
