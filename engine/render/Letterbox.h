#pragma once

#include "engine/render/Geometry.h"

namespace engine {

// Where the 1080 x 1920 canvas sits inside a window of any size: scaled uniformly to fit and centred,
// with black bars on the two sides that are left over.
struct Letterbox {
    int x = 0; // viewport in window pixels, origin top-left
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 0; // window pixels per canvas unit

    static Letterbox Fit(int windowWidth, int windowHeight);
    bool operator==(const Letterbox&) const = default;

    // A window pixel position (origin top-left, y down) in canvas units (origin centre, y up).
    // Points on the bars map outside the canvas rectangle; callers decide what that means.
    Vec2 WindowToCanvas(float windowX, float windowY) const;
    bool ContainsWindowPoint(float windowX, float windowY) const;
};

} // namespace engine
