#pragma once
// The view of the rate prompt, a dialog laid over the home screen: a hero with five stars, the
// title, the description, and the "later" and "rate now" buttons.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UIRateThisAppPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        // The later button.
        engine::Button* BtnBack = nullptr;
        // The rate-now button.
        engine::Button* BtnRateApp = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    // Adds the prompt over the shown panels with only the game background, sets its texts, then
    // starts the rate controller.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

private:
    engine::Object* panelArea = nullptr;
    engine::Image* imgBackground = nullptr;
    engine::Label* lblRateAppTitle = nullptr;
    engine::Label* lblRateAppSubTitle = nullptr;
    engine::Button* btnRateAppLater = nullptr;
    engine::Label* lblRateAppLater = nullptr;
    engine::Button* btnRateAppNow = nullptr;
    engine::Label* lblRateAppNow = nullptr;
};
