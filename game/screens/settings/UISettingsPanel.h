#pragma once
// The view of the settings screen, a full screen under the top menu: the music and sound-effect
// switches and the move hint's (a picture and a switch button for each state), the player id, the picture and font
// credits, and the close button.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

class UISettingsPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnClose = nullptr;
        engine::Button* BtnSwitchMusicOn = nullptr;
        engine::Button* BtnSwitchMusicOff = nullptr;
        engine::Button* BtnSwitchSoundFxOn = nullptr;
        engine::Button* BtnSwitchSoundFxOff = nullptr;
        engine::Button* BtnSwitchMoveHintOn = nullptr;
        engine::Button* BtnSwitchMoveHintOff = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    // Shows only the top menu and the settings, then starts the settings controller.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // The close button and the four labels, their texts set first (the player id's value is the
    // device's identifier, the one the guest login uses).
    void ShowPanel(bool show);
    // The switch as it stands: the "on" picture and the switch-off button when on, the "off"
    // picture and the switch-on button when off.
    void SetMusicStatus(bool isOn);
    void SetSoundFxStatus(bool isOn);
    void SetMoveHintStatus(bool isOn);

private:
    engine::Label* lblTitle = nullptr;
    engine::Button* btnClose = nullptr;

    engine::Image* imgMusicOn = nullptr;
    engine::Image* imgMusicOff = nullptr;
    engine::Label* lblMusic = nullptr;
    engine::Button* btnSwitchMusicOff = nullptr;
    engine::Button* btnSwitchMusicOn = nullptr;

    engine::Image* imgSoundFxOn = nullptr;
    engine::Image* imgSoundFxOff = nullptr;
    engine::Label* lblSoundFx = nullptr;
    engine::Button* btnSwitchSoundFxOff = nullptr;
    engine::Button* btnSwitchSoundFxOn = nullptr;

    engine::Image* imgMoveHintOn = nullptr;
    engine::Image* imgMoveHintOff = nullptr;
    engine::Label* lblMoveHint = nullptr;
    engine::Button* btnSwitchMoveHintOff = nullptr;
    engine::Button* btnSwitchMoveHintOn = nullptr;

    engine::Image* imgPlayerId = nullptr;
    engine::Label* lblPlayerId = nullptr;
    engine::Label* lblPlayerIdValue = nullptr;
    engine::Label* lblCredits = nullptr;
};
