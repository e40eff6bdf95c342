#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that draws something in its object's rectangle. `raycastTarget` graphics catch the
// pointer, so a panel's background stops taps from reaching the buttons under it.
class Graphic : public Widget {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied in by an Animator; white when nothing animates.
    Color animationTint = Color::White();

    bool CatchesPointer() const override { return raycastTarget; }

protected:
    Color DrawColor(const DrawArgs& args) const {
        return color.Multiplied(args.tint).Multiplied(animationTint);
    }
};

} // namespace engine
