#pragma once
// The view of the match: for now the pause button and the pause panel with its resume and give-up
// buttons; the board, the fighters and the bars come with the battle screen.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Object;
} // namespace engine

class UIGamePanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnPause = nullptr;
        engine::Button* BtnResumeGame = nullptr;
        engine::Button* BtnGiveUp = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void ShowPausePanel(bool show);

private:
    engine::Button* btnPause = nullptr;
    engine::Object* pausePanel = nullptr;
    engine::Button* btnResumeGame = nullptr;
    engine::Button* btnGiveUp = nullptr;
};
