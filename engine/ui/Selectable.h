#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class EventSystem;

// A widget the player presses: buttons, sliders, text inputs. `interactable` decides both the look
// (normal or greyed) and whether it reacts; a disabled component (SetEnabled(false)) keeps its
// look and lets the press pass to a handler above it. The pointer events come from the
// EventSystem, in canvas units.
class Selectable : public Widget {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(0xC8C8C8);
    Color disabledColor = Color::Rgb(0xA0A0A0, 0x90);

    // Whether a press now would do something.
    bool IsInteractable() const { return interactable && isActiveAndEnabled() && object(); }
    bool isPressed() const { return pressed.value; }
    // The tint the canvas lays over the graphics of this widget's object, and for a Button over
    // every object under it too (its face, caption and icons).
    Color StateTint() const;

    bool CatchesPointer() const override { return true; }
    virtual void OnPointerDown(Vec2 position) {}
    // `over`: released over this same widget, so a button clicks.
    virtual void OnPointerUp(Vec2 position, bool over) {}
    virtual void OnDrag(Vec2 position) {}
    // A drag inside a scroll view took the press over.
    virtual void OnPointerCancel() {}
    // Widgets that follow the pointer themselves (a slider) keep a drag from scrolling.
    virtual bool KeepsDrag() const { return false; }

protected:
    // Transient state is not copied by Instantiate.
    struct Flag {
        bool value = false;
        Flag() = default;
        Flag(const Flag&) {}
        Flag& operator=(const Flag&) { return *this; }
    };

private:
    friend class EventSystem;
    Flag pressed;
};

} // namespace engine
