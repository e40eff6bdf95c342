/*
 * Fits the canvas into a window and converts window positions back to canvas units.
 */
#include "engine/render/Letterbox.h"

#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0)
        return box;
    // The smaller ratio lets both sides fit: a 1080 x 960 window gives scale 0.5, a 540 x 960 box
    // and x = 270.
    box.scale = std::min(float(windowWidth) / CANVAS_WIDTH, float(windowHeight) / CANVAS_HEIGHT);
    box.width = std::max(1, int(std::lround(CANVAS_WIDTH * box.scale)));
    box.height = std::max(1, int(std::lround(CANVAS_HEIGHT * box.scale)));
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::WindowToCanvas(float windowX, float windowY) const {
    // Fit() leaves the scale at 0 for an empty window, whose zero width must not divide.
    if (scale <= 0)
        return {};
    float u = (windowX - x) * CANVAS_WIDTH / float(width);
    float v = (windowY - y) * CANVAS_HEIGHT / float(height);
    return {u - CANVAS_WIDTH / 2.0f, CANVAS_HEIGHT / 2.0f - v};
}

bool Letterbox::ContainsWindowPoint(float windowX, float windowY) const {
    return windowX >= x && windowX < x + width && windowY >= y && windowY < y + height;
}

} // namespace engine
