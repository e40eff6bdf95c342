#pragma once
// The "something went wrong" box of the menu screens: a message, a Retry button and a Close
// button, over a dimmed screen that takes no taps meanwhile. A screen shows it when a load failed
// or a purchase's answer was lost; Retry runs the request again, Close leaves (as a rule, home).
// Each button hides the box first, then runs its handler; showing it again replaces both
// handlers, so each button only ever has the last ones.
//
//   ErrorRetryModal* error = ErrorRetryModal::AddTo(panel);      // once, when the view is built
//   error->Show(message, [this] { Load(); }, [this] { GoBack(); });
//
// Widgets, for scripts and tests: "modalError" (this object), "lblErrorMessage", "btnRetry" with
// "lblRetry", "btnCloseError" with "lblCloseError", the title "lblTitle".

#include "game/shell/panels/BaseModal.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class OutlinedLabel;

class ErrorRetryModal : public BaseModal {
public:
    // Built hidden, as the last child of `parent`, so it lies over what the parent holds.
    static ErrorRetryModal* AddTo(engine::Object* parent);

    // Shows `message`, on top of its parent's children, with the two handlers (either may be
    // empty: the button then only hides the box).
    void Show(std::string_view message, std::function<void()> onRetry, std::function<void()> onClose);
    // Hides the box and forgets both handlers.
    void Hide();
    bool IsShown() const;
    // The box's title and captions, once the screen has its texts ("Oops!", "Retry" and "Close"
    // until then).
    void SetTexts(std::string_view title, std::string_view retry, std::string_view close);

    // Told true when the box comes up and false when it goes, for what lies outside its parent
    // and must wait with the screen below (the top menu over a full screen).
    std::function<void(bool shown)> onShownChanged;

    engine::Label* LblErrorMessage = nullptr;
    engine::Button* BtnRetry = nullptr;
    engine::Button* BtnCloseError = nullptr;

private:
    void Build();
    void Wire(engine::Button* button, std::function<void()> handler);

    OutlinedLabel* lblTitle = nullptr;
};
