#pragma once

#include "engine/core/Affine2D.h"
#include "engine/render/Geometry.h"

namespace engine {

class Object;
class Renderer;

// The object tree seen as a user interface: every active object with a RectTransform is a
// rectangle centred on its origin; widgets draw depth first in sibling order (later siblings on
// top); a ScrollView or RectMask clips its children; a Button's state tints its whole subtree.
// Inactive objects are neither laid out, drawn nor hit.
class Canvas {
public:
    // Sizes that follow their parents, layout groups (children first) and scroll offsets.
    static void Layout(Object& root);
    static void Draw(Object& root, Renderer& renderer);
    // The topmost object under the point whose widget catches the pointer, or null. Points
    // outside a clipping ancestor's rectangle do not reach its children.
    static Object* HitTest(Object& root, Vec2 point);

    // The object's rectangle on the canvas (the box around it when rotated).
    static Rect WorldRect(const Object& object);
    // Whether the object and each of its clipping ancestors contain the point.
    static bool IsVisibleAt(const Object& object, Vec2 point);
};

} // namespace engine
