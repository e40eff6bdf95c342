#pragma once
// A notice strip a screen lays over its own content: a message, and a retry button when there is
// something to try again (a list that did not load, a purchase whose answer was lost). Hidden
// until a screen shows it; the screen wires the retry button like its other buttons.

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class RetryNotice : public engine::Component {
public:
    // The strip `name` centred at `at` in parent, with the label "lbl" + `labelSuffix` and the
    // button "btn" + `buttonSuffix`.
    static RetryNotice* Build(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                              const std::string& labelSuffix, const std::string& buttonSuffix);

    // The message, with the retry button under that caption, or without it for an empty caption.
    void Show(const std::string& message, const std::string& retryCaption = {});
    void Hide();
    bool Shown() const;

    engine::Label* lblMessage = nullptr;
    engine::Button* btnRetry = nullptr;

private:
    engine::Vec2 size;
};
