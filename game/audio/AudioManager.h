#pragma once
// The game's two audio players: the looping background music and the sound effects, reached
// through the hub as GameManager::_audioManager. The screens decide when the music starts (all
// of them with StartMainMusic), the settings screen switches the players on and off.
//
//   auto* audio = AudioManager::Build(sceneObject);        // players on child objects, clips loaded
//   audio->StartMainMusic(session.IsMusicVolumeOn());      // a screen's Init
//   audio->PlaySoundEffects(audio->SoundEffects.pop);      // a dot removed
//
// A missing player or clip (no audio device, a build without the rendered clips) makes the
// operation do nothing: sound never fails the game.

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioPlayer.h"
#include "game/shell/services/BaseManager.h"

#include <memory>
#include <string_view>

namespace engine {
class Object;
} // namespace engine

class AudioManager : public BaseManager {
public:
    struct GameMusics {
        engine::AudioClip mainMusic;
    };
    struct GameSoundEffects {
        engine::AudioClip pop;
    };

    static constexpr std::string_view MAIN_MUSIC_PATH = "Audio/MainMusic";
    static constexpr std::string_view POP_PATH = "Audio/Pop";

    // Set before the component wakes (the scene builds it inactive).
    std::unique_ptr<AudioPlayer> musicManager;
    std::unique_ptr<AudioPlayer> soundEffectsManager;
    GameMusics Musics;
    GameSoundEffects SoundEffects;

    // Adds the manager to `holder` with its two players on the children "MusicManager" and
    // "SoundEffectsManager" and the clips the build rendered (empty when not found, logged).
    static AudioManager* Build(engine::Object* holder);
    static GameMusics LoadGameMusics();
    static GameSoundEffects LoadGameSoundEffects();

    void Awake() override;

    void EnableMusic(bool enable);
    void EnableSoundEffects(bool enable);
    void PlayMusic(const engine::AudioClip& clip);
    void StopMusic();
    bool IsMusicPlaying() const;
    // Once, mixed over any effect still sounding.
    void PlaySoundEffects(const engine::AudioClip& clip);

    // What every music-starting screen does when it opens: nothing with the music switch off,
    // otherwise the music player on and the main track started unless music already plays, so
    // the track runs on unbroken across screens.
    void StartMainMusic(bool musicSwitchOn);
};
