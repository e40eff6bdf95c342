/*
 * Ties the settings switches to their effects. A tap goes from a button to a Set method, which
 * redraws the switch, stores the value and, for music and sounds, tells the audio manager. Init
 * attaches the handlers and shows the stored values; Dispose takes the handlers off. The Set
 * methods test the view, the store and the audio manager for null one by one, so a missing one
 * only skips its own part.
 */
#include "game/screens/settings/SettingsManager.h"

#include "game/audio/AudioManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/settings/UISettingsPanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

namespace {

UISettingsPanel* View() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->SettingsPanel : nullptr;
}

} // namespace

void GameManager::SettingsManager::Init() {
    if (_topMenu != nullptr) {
        _topMenu->ShowCommonBackground();
        _topMenu->ShowProfileInfo(false);
        _topMenu->ShowBtnSettings(false);
    }
    // Opened again in place, each button still keeps one handler.
    AttachEvents(false);
    AttachEvents(true);
    // Shown through the view and not through the Set methods, so opening the screen stores nothing
    // and stops no music.
    if (_sessionDataManager != nullptr && View() != nullptr) {
        View()->SetMusicStatus(_sessionDataManager->IsMusicVolumeOn());
        View()->SetSoundFxStatus(_sessionDataManager->IsSoundEffectsVolumeOn());
    }
    if (View() != nullptr && _playerPrefsManager != nullptr) {
        // The preference holds the opposite of the switch: MoveHintOff true shows the switch as
        // off.
        View()->SetMoveHintStatus(!_playerPrefsManager->GetBool(CustomEnums::GameSettings::MoveHintOff));
    }
}

void GameManager::SettingsManager::Dispose() {
    // The profile info and settings button that Init hid on the top menu are not shown again here.
    AttachEvents(false);
}

void GameManager::SettingsManager::Close() {
    _gameState->ChangeState(State::Home);
}

void GameManager::SettingsManager::SetMusicStatus(bool isOn) {
    if (View() != nullptr) {
        View()->SetMusicStatus(isOn);
    }
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetIsMusicVolumeOn(isOn);
    }
    if (_audioManager != nullptr) {
        _audioManager->EnableMusic(isOn);
        if (!isOn) {
            _audioManager->StopMusic();
        }
    }
}

void GameManager::SettingsManager::SetSoundFxStatus(bool isOn) {
    if (View() != nullptr) {
        View()->SetSoundFxStatus(isOn);
    }
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetIsSoundEffectsVolumeOn(isOn);
    }
    if (_audioManager != nullptr) {
        _audioManager->EnableSoundEffects(isOn);
    }
}

void GameManager::SettingsManager::SetMoveHintStatus(bool isOn) {
    if (View() != nullptr) {
        View()->SetMoveHintStatus(isOn);
    }
    if (_playerPrefsManager != nullptr) {
        // Turned round again on the way in: isOn true stores MoveHintOff as false.
        _playerPrefsManager->SetBool(CustomEnums::GameSettings::MoveHintOff, !isOn);
    }
}

void GameManager::SettingsManager::AttachEvents(bool attach) {
    if (View() == nullptr) {
        return;
    }
    const auto& fields = View()->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [this] { Close(); });
    // The On button is the one shown while the setting is off, so it asks for true.
    ScreenEvents::Attach(attach, fields.BtnSwitchMusicOn, [this] { SetMusicStatus(true); });
    ScreenEvents::Attach(attach, fields.BtnSwitchMusicOff, [this] { SetMusicStatus(false); });
    ScreenEvents::Attach(attach, fields.BtnSwitchSoundFxOn, [this] { SetSoundFxStatus(true); });
    ScreenEvents::Attach(attach, fields.BtnSwitchSoundFxOff, [this] { SetSoundFxStatus(false); });
    ScreenEvents::Attach(attach, fields.BtnSwitchMoveHintOn, [this] { SetMoveHintStatus(true); });
    ScreenEvents::Attach(attach, fields.BtnSwitchMoveHintOff, [this] { SetMoveHintStatus(false); });
}
