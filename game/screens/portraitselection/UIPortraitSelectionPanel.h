#pragma once
// The view of the Portraits screen, a full screen under the top menu. It shows its panel, its title and the
// buttons that lead on; the screen's own widgets come with the screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UIPortraitSelectionPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Button* btnBack = nullptr;
};
