#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Records what would be heard: the clip started, the one-shots; silent while disabled, as the
// engine's players are.
struct FakeState {
    bool enabled = true;
    bool loop = false;
    bool playing = false;
    engine::AudioClip clip;
    std::vector<std::string> started; // every Play, by clip path
    std::vector<std::string> oneShots;
    int stops = 0;
};

class FakePlayer : public AudioPlayer {
public:
    explicit FakePlayer(FakeState& s) : s(s) {}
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
    FakeState& s;
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object* holder = world.CreateObject("AudioManager");
        holder->SetActive(false);
        audio = holder->AddComponent<AudioManager>();
        audio->musicManager = std::make_unique<FakePlayer>(music);
        audio->soundEffectsManager = std::make_unique<FakePlayer>(effects);
        audio->Musics.mainMusic = {"main.ogg"};
        audio->SoundEffects.pop = {"pop.wav"};
        holder->SetActive(true);
    }

    engine::World world;
    FakeState music, effects;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, MusicPlayerLoopsFromCreation) {
    EXPECT_TRUE(music.loop);
}

TEST_F(AudioManagerTest, MainMusicStartsOnceAndRunsOnAcrossScreens) {
    for (int screen = 0; screen < 3; ++screen) {
        audio->StartMainMusic(true);
    }
    EXPECT_EQ(music.started, std::vector<std::string>{"main.ogg"});
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_TRUE(music.loop);
}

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

TEST(AudioManagerAbsent, MissingPlayersAndClipsDoNothing) {
    engine::World world;
    auto* audio = world.CreateObject("AudioManager")->AddComponent<AudioManager>();
    audio->StartMainMusic(true);
    audio->EnableMusic(false);
    audio->EnableSoundEffects(false);
    audio->StopMusic();
    audio->PlaySoundEffects({"pop.wav"});
    EXPECT_FALSE(audio->IsMusicPlaying());

    FakeState music;
    audio->musicManager = std::make_unique<FakePlayer>(music);
    audio->StartMainMusic(true); // no clip was found
    EXPECT_TRUE(music.started.empty());
}

// The real players with no audio device: the game keeps the same states and makes no sound.
TEST(AudioManagerBuilt, WorksWithoutAnAudioDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::World world;
    engine::Object* holder = world.CreateObject("AudioManager");
    holder->SetActive(false);
    AudioManager* audio = AudioManager::Build(holder);
    holder->SetActive(true);
    ASSERT_NE(holder->Find("MusicManager"), nullptr);
    auto* source = holder->Find("MusicManager")->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);

    audio->Musics.mainMusic = {"no-such-file.ogg"};
    audio->StartMainMusic(true);
    audio->PlaySoundEffects(audio->SoundEffects.pop);
    audio->EnableMusic(false);
    EXPECT_FALSE(audio->IsMusicPlaying());
    world.Step(0.016f);
}

} // namespace
