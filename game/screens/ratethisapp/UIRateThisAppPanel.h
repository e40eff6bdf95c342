#pragma once
// The view of the Rate This App screen, a dialog laid over the screen beneath. It shows its panel, its title
// and the buttons that lead on; the screen's own widgets come with the screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIRateThisAppPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnRateAppLater = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Button* btnRateAppLater = nullptr;
};
