#pragma once
// The top menu: a strip over the menu screens with the player's portrait, coins and gems, the
// buttons that lead to the shop, the portrait button and the settings button. It is opened when
// loading ends and stays for the session; the other screens switch its parts on and off.

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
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
    static constexpr engine::Vec2 PORTRAIT_PICTURE_SIZE{104, 104};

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
    // The picture in the portrait widget, without its locked and owned marks; an empty picture
    // leaves the frame empty.
    void SetProfileInfo(const engine::Sprite& playerPortrait);
    void ShowProfileInfo(bool show);
    void ShowBtnSettings(bool show);
    // Dims the strip and keeps its buttons from taps, under a box that waits for an answer on a
    // full screen (which lies below the strip, so its own dim does not reach here).
    void CoverForModal(bool covered);

private:
    engine::Object* panel = nullptr;
    engine::Image* imgBackgroundCommon = nullptr;
    engine::Image* imgBackgroundHome = nullptr;
    engine::Label* lblCoins = nullptr;
    engine::Label* lblGems = nullptr;
    engine::Button* bntAddCoins = nullptr;
    engine::Button* bntAddGems = nullptr;
    // The portrait widget: ImgPortraitSelected (its frame), ImgPortrait, ImgLocked, ImgOwned and
    // btnSelectPortrait, as on the portrait screen.
    engine::Object* playerPortrait = nullptr;
    engine::Label* lblPlayerName = nullptr;
    engine::Button* btnPortraitSelection = nullptr;
    engine::Button* btnSettings = nullptr;
    engine::Image* imgModalCover = nullptr;
};
