#pragma once
// The view of the Daily Quests screen, a dialog laid over the screen beneath. It shows its panel, its title
// and the buttons that lead on; the screen's own widgets come with the screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIDailyQuestsPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Button* btnClose = nullptr;
};
