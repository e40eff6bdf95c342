#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"

namespace engine {

class Object;
class Selectable;
class ScrollView;
class TextInput;

// Turns the frame's pointer and keyboard input into widget events. A press goes to the nearest
// enabled Selectable at or above the topmost widget under the pointer; releasing over that same
// widget clicks it. Dragging past `dragThreshold` inside a ScrollView hands the press to the
// scroll view instead. A press focuses a TextInput, or takes the focus away.
class EventSystem {
public:
    float dragThreshold = 24;

    void Process(Object& root);
    void Reset();

    Selectable* pressed() const { return pressedWidget.get(); }
    TextInput* focused() const { return focusedInput.get(); }
    void Focus(TextInput* input);

    // The widget a press at this point would go to (null when none, or when the widget on top
    // has no Selectable), as the automation's taps check it.
    static Selectable* PressTargetAt(Object& root, Vec2 point);

private:
    void Press(Object& root, Vec2 point);
    void Release(Object& root, Vec2 point);
    void Drag(Vec2 point);
    void Type();
    void SetPressed(Selectable* widget);

    Ref<Selectable> pressedWidget;
    Ref<ScrollView> scrollTarget;
    Ref<TextInput> focusedInput;
    bool dragging = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
};

} // namespace engine
