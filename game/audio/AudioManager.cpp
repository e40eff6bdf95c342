/*
 * Keeps one player for music and one for sound effects and guards each call to them. Build creates
 * the players on child objects and finds the clips; a clip that is not found stays empty, and the
 * play methods skip empty clips, as they skip a player that is null.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "game/audio/AudioSourcePlayer.h"

#include <string>

namespace {

engine::AudioClip FindClip(std::string_view path, const std::vector<std::string>& extensions) {
    if (auto file = engine::Resources::Resolve(path, extensions)) {
        return {file->string()};
    }
    engine::LogWarning("Audio: no clip at " + std::string(path) + "; it stays silent");
    return {};
}

std::unique_ptr<AudioPlayer> AddPlayer(engine::Object* holder, const char* name) {
    engine::Object* child = holder->CreateChild(name);
    return std::make_unique<AudioSourcePlayer>(child->AddComponent<engine::AudioSource>());
}

} // namespace

AudioManager* AudioManager::Build(engine::Object* holder) {
    auto* manager = holder->AddComponent<AudioManager>();
    manager->musicManager = AddPlayer(holder, "MusicManager");
    manager->soundEffectsManager = AddPlayer(holder, "SoundEffectsManager");
    manager->Musics = LoadGameMusics();
    manager->SoundEffects = LoadGameSoundEffects();
    return manager;
}

AudioManager::GameMusics AudioManager::LoadGameMusics() {
    return {FindClip(MAIN_MUSIC_PATH, {".ogg", ".wav"})};
}

AudioManager::GameSoundEffects AudioManager::LoadGameSoundEffects() {
    return {FindClip(POP_PATH, {".wav", ".ogg"})};
}

void AudioManager::Awake() {
    // Reaches only a player set before waking; PlayMusic sets the loop again for one set later.
    if (musicManager) {
        musicManager->SetLoop(true);
    }
}

void AudioManager::EnableMusic(bool enable) {
    if (musicManager) {
        musicManager->SetEnabled(enable);
    }
}

void AudioManager::EnableSoundEffects(bool enable) {
    if (soundEffectsManager) {
        soundEffectsManager->SetEnabled(enable);
    }
}

// The same clip already playing skips the Stop, yet Play still starts it from the beginning, so
// callers who want the track unbroken have to check first, as StartMainMusic does.
void AudioManager::PlayMusic(const engine::AudioClip& clip) {
    if (!musicManager || clip.Empty()) {
        return;
    }
    if (musicManager->isPlaying() && musicManager->clip() != clip) {
        musicManager->Stop();
    }
    musicManager->SetClip(clip);
    musicManager->SetLoop(true);
    musicManager->Play();
}

void AudioManager::StopMusic() {
    if (musicManager && musicManager->isPlaying()) {
        musicManager->Stop();
    }
}

bool AudioManager::IsMusicPlaying() const {
    return musicManager && musicManager->isPlaying();
}

void AudioManager::PlaySoundEffects(const engine::AudioClip& clip) {
    // Checked here because AudioPlayer promises that a disabled player ignores Play but says
    // nothing of that kind for one-shots.
    if (soundEffectsManager && soundEffectsManager->enabled() && !clip.Empty()) {
        soundEffectsManager->PlayOneShot(clip);
    }
}

void AudioManager::StartMainMusic(bool musicSwitchOn) {
    if (!musicSwitchOn) {
        return;
    }
    // Has to come before PlayMusic, since a disabled player ignores Play.
    EnableMusic(true);
    if (!IsMusicPlaying()) {
        PlayMusic(Musics.mainMusic);
    }
}
