#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

// A viewport (its own rectangle) onto a larger `content` child, scrolled by dragging and by the
// wheel, and clipping what it holds. The content's top (or left) edge rests at the viewport's
// top (left) at offset 0; offsets are kept within the content's extent every frame, so a list
// that shrinks stays in view.
class ScrollView : public ComponentBase<ScrollView, Widget> {
public:
    Object* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    float wheelStep = 120;
    Event<Vec2> onValueChanged;

    Vec2 offset() const { return scroll; }
    // 0 at the top (left), 1 at the bottom (right); 0 when nothing scrolls.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollBy(Vec2 delta);
    // Canvas-space drag movement: the content follows the pointer.
    void DragBy(Vec2 pointerDelta);
    void Wheel(Vec2 steps);

    bool CatchesPointer() const override { return true; }
    // Clamps the offset and places the content; the canvas calls this after layout.
    void Apply();
    void RemapReferences(const CloneMap& map) override;

private:
    Vec2 MaxOffset() const;
    Vec2 scroll;
};

// Clips the object's children to its rectangle (hit tests too), like a scroll view does.
class RectMask : public ComponentBase<RectMask, Widget> {};

} // namespace engine
