#pragma once
// The view of the Daily Quests screen, a dialog laid over the screen beneath. Its frame, title and close
// button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIDailyQuestsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Daily Quests",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "Close"};

    struct PublicFields {
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    UIDailyQuestsPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
