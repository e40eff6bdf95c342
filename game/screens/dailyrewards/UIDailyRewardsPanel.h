#pragma once
// The view of the Daily Login Rewards screen, a dialog laid over the screen beneath. Its frame, title and
// close button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIDailyRewardsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Daily Login Rewards",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "Close",
                                         .gameBackgroundOnly = true};

    struct PublicFields {
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    UIDailyRewardsPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
