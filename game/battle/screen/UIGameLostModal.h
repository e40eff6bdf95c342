#pragma once
// The lost panel: the defeat, the offer of an extra life for a video (once per match) and the way
// home. Its buttons wait half a second before they take taps.

#include "game/shell/panels/BaseModal.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UIGameLostModal : public BaseModal {
public:
    engine::Label* lblTitle = nullptr;
    engine::Image* imgDefeat = nullptr;
    engine::Label* lblDescription = nullptr;
    engine::Label* lblContinue = nullptr;
    engine::Button* btnContinueAd = nullptr;
    engine::Label* lblContinueAd = nullptr;
    engine::Button* btnHome = nullptr;
    engine::Label* lblHome = nullptr;

    static UIGameLostModal* Create(engine::Object* parent);
    void Show(bool canGetExtraLife);
    void Hide();
};
