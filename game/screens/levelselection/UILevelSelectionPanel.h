#pragma once
// The view of the Story Mode screen, a full screen. It shows its panel, its title and the
// buttons that lead on; the screen's own widgets come with the screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UILevelSelectionPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnStartGame = nullptr;
        engine::Button* BtnStageBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Button* btnStartGame = nullptr;
    engine::Button* btnStageBack = nullptr;
};
