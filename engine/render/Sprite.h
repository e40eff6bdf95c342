#pragma once

#include <string>

namespace engine {

// A picture by file path (PNG, or SVG rasterised at `width` x `height`; 0 keeps the file's own size).
// An empty path is "no picture": widgets then draw a plain shape in their colour.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;

    bool Empty() const { return path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// The part of a picture to draw, in texture fractions (0,0 top-left to 1,1 bottom-right).
struct UvRect {
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
};

} // namespace engine
