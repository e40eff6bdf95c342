#pragma once
// The controller of the settings screen. The switches take effect at once and are stored: music
// off stops the track there and then; music on plays nothing by itself, the track starts with the
// next screen that plays music (home, the shop, a match...). Sound effects off silences the pops.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::SettingsManager : public engine::Component {
public:
    // The top menu's common look (no portrait, no settings button), the handlers, and the three
    // switches as stored.
    void Init();
    void Dispose();
    void Close();
    void SetMusicStatus(bool isOn);
    void SetSoundFxStatus(bool isOn);
    // Stored in the preferences; the match's hint reads it on every frame.
    void SetMoveHintStatus(bool isOn);

private:
    void AttachEvents(bool attach);
};
