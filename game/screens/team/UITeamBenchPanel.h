#pragma once
// The view of the Bench screen, a panel opened inside its screen (not a state of its own). Its frame, title
// and back button come from the screen kit (MenuScreenPanel); the screen's own widgets come with the screen.

#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UITeamBenchPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Bench",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .back = MenuScreenBack::ClosePanel,
                                         .startsMusic = true};

    struct PublicFields {
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UITeamBenchPanel() : MenuScreenPanel(LOOK) {}

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;
};
