#pragma once
// The view of the loading screen over the splash background. For now a caption; the progress bar
// and the error box come with the loading sequence.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Label;
} // namespace engine

class UISetupPanel : public BaseScreenPanel {
public:
    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Label* lblLoading = nullptr;
};
