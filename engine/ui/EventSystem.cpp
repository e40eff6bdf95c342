/*
 * Turns one frame's pointer and keyboard state into calls on widgets and scroll views. Process
 * handles the pointer first, then the wheel, then typing. Press picks the target, Drag either
 * feeds it or takes the press away in favour of the scroll view, and Release informs whichever
 * widget is still pressed. The pressed widget, scroll target and focused input are kept between
 * frames as Refs, and are checked for null when fetched.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"

#include <cmath>

namespace engine {
namespace {

// Climbs towards the root, so a tap on a button's caption reaches the button. A widget that is
// enabled but not interactable still ends the search: Press then presses nothing, rather than
// something further up.
Selectable* HandlerFrom(Object* hit) {
    for (Object* o = hit; o; o = o->parent()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            if (s->isActiveAndEnabled())
                return s;
        }
    }
    return nullptr;
}

ScrollView* ScrollFrom(Object* hit) {
    for (Object* o = hit; o; o = o->parent()) {
        if (auto* scroll = o->GetComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    }
    return nullptr;
}

} // namespace

Selectable* EventSystem::PressTargetAt(Object& root, Vec2 point) {
    return HandlerFrom(Canvas::HitTest(root, point));
}

void EventSystem::Process(Object& root) {
    bool down = Input::pointerDownThisFrame(), up = Input::pointerUpThisFrame();
    if (down && up && Input::pointerHeld()) {
        // Released the last press and pressed again within one frame.
        Release(root, Input::pointerUpPosition());
        Press(root, Input::pointerDownPosition());
    } else {
        // A whole tap within one frame comes through here too: both edges are set but the pointer
        // is no longer held, so it is pressed and then released.
        if (down)
            Press(root, Input::pointerDownPosition());
        // The release frame also drags, up to the release point, so a quick swipe can still cross
        // the threshold and scroll instead of clicking.
        if (Input::pointerHeld() || up)
            Drag(up ? Input::pointerUpPosition() : Input::pointerPosition());
        if (up)
            Release(root, Input::pointerUpPosition());
    }
    if (Vec2 wheel = Input::wheel(); wheel.x != 0 || wheel.y != 0) {
        if (ScrollView* scroll = ScrollFrom(Canvas::HitTest(root, Input::pointerPosition())))
            scroll->Wheel(wheel);
    }
    Type();
}

void EventSystem::Reset() {
    // Going through SetPressed and Focus clears the widgets' own flags as well; a focused input
    // still gets its onEndEdit.
    SetPressed(nullptr);
    Focus(nullptr);
    scrollTarget = {};
    dragging = false;
}

void EventSystem::SetPressed(Selectable* widget) {
    if (Selectable* old = pressedWidget.get())
        old->pressed.value = false;
    pressedWidget = widget;
    if (widget)
        widget->pressed.value = true;
}

void EventSystem::Focus(TextInput* input) {
    TextInput* old = focusedInput.get();
    // Pressing the input that already has the focus must not end its edit.
    if (old == input)
        return;
    if (old) {
        old->focused.value = false;
        old->onEndEdit.Invoke(old->text());
    }
    focusedInput = input;
    if (input)
        input->focused.value = true;
}

void EventSystem::Press(Object& root, Vec2 point) {
    Object* hit = Canvas::HitTest(root, point);
    Selectable* target = HandlerFrom(hit);
    auto* input = dynamic_cast<TextInput*>(target);
    // Focus moves before the press is delivered, so the old input's onEndEdit runs ahead of the
    // new widget's OnPointerDown.
    Focus(input && input->IsInteractable() ? input : nullptr);
    scrollTarget = ScrollFrom(hit);
    dragging = false;
    pressPosition = lastPosition = point;
    SetPressed(target && target->IsInteractable() ? target : nullptr);
    if (Selectable* pressedNow = pressedWidget.get())
        pressedNow->OnPointerDown(point);
}

void EventSystem::Drag(Vec2 point) {
    Vec2 delta = point - lastPosition;
    lastPosition = point;
    Selectable* current = pressedWidget.get();
    // Such a widget wins over the scroll view however far the pointer travels.
    if (current && current->KeepsDrag()) {
        current->OnDrag(point);
        return;
    }
    ScrollView* scroll = scrollTarget.get();
    if (!scroll)
        return;
    if (!dragging) {
        Vec2 moved = point - pressPosition;
        if (std::hypot(moved.x, moved.y) < dragThreshold)
            return;
        dragging = true;
        // The first step covers the whole way since the press: with a threshold of 24, three moves
        // of 10 in a line scroll by 0, 0 and then 30.
        delta = moved;
        if (current) {
            // Once cancelled and cleared, the widget gets no OnPointerUp from Release, so a scroll
            // cannot end in a click.
            current->OnPointerCancel();
            SetPressed(nullptr);
        }
    }
    scroll->DragBy(delta);
}

void EventSystem::Release(Object& root, Vec2 point) {
    Selectable* current = pressedWidget.get();
    // Cleared ahead of the handler, so a press it starts is not wiped out afterwards.
    SetPressed(nullptr);
    scrollTarget = {};
    dragging = false;
    if (!current)
        return;
    // The handler runs last: it may destroy the widget, change screens or press again.
    bool over = HandlerFrom(Canvas::HitTest(root, point)) == current;
    // The widget also hears of a release elsewhere, with over false.
    current->OnPointerUp(point, over);
}

void EventSystem::Type() {
    TextInput* input = focusedInput.get();
    if (!input)
        return;
    if (!input->IsInteractable()) {
        Focus(nullptr);
        return;
    }
    if (!Input::typedText().empty())
        input->Insert(Input::typedText());
    if (Input::GetKeyDown(Key::Backspace))
        input->Backspace();
    // Comes after the frame's text has been inserted, so onEndEdit reports that text too.
    if (Input::GetKeyDown(Key::Return))
        Focus(nullptr);
}

} // namespace engine
