#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class Renderer;

// Where and how a widget is drawn this frame, worked out by the canvas from the object tree.
struct DrawArgs {
    Rect rect;                   // the widget's rectangle on the canvas (scaled, centred on its origin)
    float rotation = 0;          // degrees, counter-clockwise
    Vec2 scale{1, 1};            // the object's scale on the canvas
    Color tint = Color::White(); // the states of this object's selectable and of the buttons above it
    bool mirrored = false;       // an odd number of negative scales on the way up: pictures flip
};

// A component the canvas draws (in component order, after its parent and before its later
// siblings) and may give the pointer to.
class Widget : public Component {
public:
    using Component::Component;
    virtual void Draw(Renderer& renderer, const DrawArgs& args) {}
    // Whether the widget's rectangle stops the pointer (hit tests end at the topmost one).
    virtual bool CatchesPointer() const { return false; }
};

} // namespace engine
