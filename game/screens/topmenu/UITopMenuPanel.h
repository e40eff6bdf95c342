#pragma once
// The top menu: a strip over the menu screens with the player's coins and gems, the buttons that
// lead to the shop, the portrait button and the settings button. It is opened when loading ends
// and stays for the session; the other screens switch its parts on and off.

#include "game/shell/panels/BaseScreenPanel.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UITopMenuPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnCoins = nullptr;
        engine::Button* BtnGems = nullptr;
        engine::Button* BtnPortraitSelection = nullptr;
        engine::Button* BtnSettings = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void ShowPanel();
    void HidePanel();
    void ShowCommonBackground();
    void ShowHomeBackground();
    void UpdateCoins(std::int64_t coins);
    void UpdateGems(std::int64_t gems);
    void ShowProfileInfo(bool show);
    void ShowBtnSettings(bool show);

private:
    engine::Object* panel = nullptr;
    engine::Image* imgBackgroundCommon = nullptr;
    engine::Image* imgBackgroundHome = nullptr;
    engine::Label* lblCoins = nullptr;
    engine::Label* lblGems = nullptr;
    engine::Button* bntAddCoins = nullptr;
    engine::Button* bntAddGems = nullptr;
    engine::Object* playerPortrait = nullptr;
    engine::Label* lblPlayerName = nullptr;
    engine::Button* btnPortraitSelection = nullptr;
    engine::Button* btnSettings = nullptr;
};
