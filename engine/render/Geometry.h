#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// The design canvas every screen is laid out in: 1080 x 1920, origin at its centre, y up.
inline constexpr int CANVAS_WIDTH = 1080;
inline constexpr int CANVAS_HEIGHT = 1920;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// An axis-aligned rectangle in canvas units, given by its centre and size (y up).
struct Rect {
    float x = 0; // centre
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromEdges(float left, float bottom, float right, float top) {
        return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
    }
    float Left() const { return x - width / 2; }
    float Right() const { return x + width / 2; }
    float Bottom() const { return y - height / 2; }
    float Top() const { return y + height / 2; }
    bool Contains(Vec2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top(); }
    bool Empty() const { return width <= 0 || height <= 0; }
    Rect Intersect(const Rect& o) const {
        float l = std::max(Left(), o.Left()), r = std::min(Right(), o.Right());
        float b = std::max(Bottom(), o.Bottom()), t = std::min(Top(), o.Top());
        if (r <= l || t <= b)
            return {(l + r) / 2, (b + t) / 2, 0, 0};
        return FromEdges(l, b, r, t);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Canvas units to the pixel grid of the 1080 x 1920 render target (origin top-left, y down).
inline Vec2 CanvasToTargetPixels(Vec2 p) {
    return {p.x + CANVAS_WIDTH / 2.0f, CANVAS_HEIGHT / 2.0f - p.y};
}

} // namespace engine
