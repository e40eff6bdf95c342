#pragma once
// The view of the Leaderboard Reward screen, a dialog laid over the screen beneath. Its frame, title and
// close button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UILeaderboardRewardPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Leaderboard Reward",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "Close",
                                         .plainTopMenu = true,
                                         .startsMusic = true};

    struct PublicFields {
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    UILeaderboardRewardPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
