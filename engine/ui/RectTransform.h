#pragma once

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace engine {

// The size of a widget. Its rectangle is centred on its object's origin, so the object's local
// position is the widget's centre relative to its parent's centre. `fillParent` makes the size
// follow the parent's rectangle less `margin` on every side (full-screen panels, backgrounds).
class RectTransform : public ComponentBase<RectTransform> {
public:
    RectTransform() = default;
    explicit RectTransform(Vec2 size) : size(size) {}

    Vec2 size;
    bool fillParent = false;
    float margin = 0;

    // The rectangle in the object's own space.
    Rect LocalRect() const { return {0, 0, size.x, size.y}; }
};

// The RectTransform of the object, added (zero-sized) when missing.
RectTransform* EnsureRect(Object* object);
// Zero for an object without one.
Vec2 SizeOf(const Object* object);
void SetSize(Object* object, Vec2 size);
void SetPosition(Object* object, Vec2 localPosition);

} // namespace engine
