#pragma once
// The view of the tutorial, laid over the screen that asked for it. For now one page with the
// button that ends it; the chapters and their paragraphs come with the tutorial.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UITutorialPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnSkipParagraph = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Button* btnSkipParagraph = nullptr;
};
