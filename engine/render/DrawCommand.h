#pragma once

#include "engine/render/Color.h"
#include "engine/render/SdlHandles.h"

#include <array>
#include <cstdint>

namespace engine {

// One drawing operation on the render target, in target pixels (origin top-left, y down), kept
// so that the next frame can tell what it draws differently (engine/render/FrameDamage.h).
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Quad, Copy };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND; // Fill, Quad (a copy blends as its texture says)
    Color color;                               // the fill's colour, or the copy's tint
    SDL_Texture* texture = nullptr;            // Copy: must keep its pixels while it is drawn
    SDL_Rect src{};                            // Copy
    SDL_FRect dst{};                           // Fill, Copy
    double angle = 0;                          // Copy: degrees clockwise, as SDL turns
    int flip = SDL_FLIP_NONE;                  // Copy
    std::array<SDL_Vertex, 4> quad{};          // Quad: the triangles 0-1-2 and 0-2-3
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Rect bounds{}; // every target pixel the command may touch (it may be larger, never smaller)

    // Whether both draw the same pixels (the same texture, colours, places and clip).
    bool SameDrawing(const DrawCommand& other) const;
    // Whether it paints every pixel of `area` with no regard to what lies under it (an opaque
    // fill on whole pixels).
    bool Covers(const SDL_Rect& area) const;
    // Draws it, limited to `area` and its own clip; false when nothing of it is inside.
    bool Execute(SDL_Renderer* renderer, const SDL_Rect& area) const;

    // The target pixels a rectangle drawn at `rect` may touch, with pixels to spare for rounding
    // and smooth scaling; turned by `angle`, the square around its turning circle.
    static SDL_Rect Bounds(const SDL_FRect& rect, double angle = 0);
};

} // namespace engine
