#pragma once
// The view of the Wheel of Rewards screen, a dialog laid over the screen beneath. Its frame, title and close
// button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIWheelRewardsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Wheel of Rewards",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "Close",
                                         .gameBackgroundOnly = true};

    struct PublicFields {
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    UIWheelRewardsPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
