#pragma once
// The view of the Leaderboard screen, a full screen under the top menu. Its frame, title and back
// button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UILeaderboardPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Leaderboard", .plainTopMenu = true, .startsMusic = true};

    struct PublicFields {
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UILeaderboardPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
