/*
 * Keeps a scroll offset in canvas units and moves the content to match it. Dragging, the wheel and
 * SetNormalizedPosition all go through ScrollBy, which clamps, places the content and raises the
 * event.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Vec2 ScrollView::MaxOffset() const {
    Vec2 view = SizeOf(object());
    Vec2 extent = SizeOf(content);
    // Content smaller than the view gives 0, so that axis can't scroll.
    return {std::max(0.0f, extent.x - view.x), std::max(0.0f, extent.y - view.y)};
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 max = MaxOffset();
    return {max.x > 0 ? scroll.x / max.x : 0, max.y > 0 ? scroll.y / max.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Vec2 max = MaxOffset();
    // ScrollBy takes a difference, so the current offset is subtracted from the target.
    ScrollBy(Vec2{position.x * max.x, position.y * max.y} - scroll);
}

void ScrollView::ScrollBy(Vec2 delta) {
    Vec2 max = MaxOffset();
    Vec2 next{horizontal ? std::clamp(scroll.x + delta.x, 0.0f, max.x) : 0,
              vertical ? std::clamp(scroll.y + delta.y, 0.0f, max.y) : 0};
    // At the end of the range nothing changes, so no event is raised.
    if (next == scroll)
        return;
    scroll = next;
    Apply();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::DragBy(Vec2 pointerDelta) {
    // The signs differ because a growing offset moves the content left but up.
    ScrollBy({-pointerDelta.x, pointerDelta.y});
}

void ScrollView::Wheel(Vec2 steps) {
    // Wheel up (away from the user) goes back toward the top; sideways steps scroll horizontally,
    // and a vertical wheel scrolls a horizontal-only view.
    Vec2 delta{steps.x * wheelStep, -steps.y * wheelStep};
    if (horizontal && !vertical && delta.x == 0)
        delta.x = -delta.y;
    ScrollBy(delta);
}

void ScrollView::Apply() {
    if (!content)
        return;
    Vec2 max = MaxOffset();
    // The content or view may have been resized since the last scroll, so the offset is clamped
    // again, without an event.
    scroll = {std::clamp(scroll.x, 0.0f, max.x), std::clamp(scroll.y, 0.0f, max.y)};
    Vec2 view = SizeOf(object());
    Vec2 extent = SizeOf(content);
    Vec3 p = content->localPosition();
    if (vertical)
        p.y = view.y / 2 - extent.y / 2 + scroll.y;
    if (horizontal)
        p.x = -view.x / 2 + extent.x / 2 - scroll.x;
    content->SetLocalPosition(p);
}

void ScrollView::RemapReferences(const CloneMap& map) {
    content = map.Map(content);
}

} // namespace engine
