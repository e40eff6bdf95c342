#pragma once
// The pause panel: resume, or give up and go home.

#include "game/shell/panels/BaseModal.h"

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UIGamePausedModal : public BaseModal {
public:
    engine::Label* lblTitle = nullptr;
    engine::Button* btnResumeGame = nullptr;
    engine::Label* lblResumeGame = nullptr;
    engine::Button* btnGiveUp = nullptr;
    engine::Label* lblGiveUp = nullptr;

    static UIGamePausedModal* Create(engine::Object* parent);
    void Show();
    void Hide();
};
