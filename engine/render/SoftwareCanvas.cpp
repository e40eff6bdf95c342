/*
 * Builds a headless canvas in three steps, each resting on the one before: a surface, an SDL
 * software renderer drawing into it, and a Renderer on top. A failed step is logged and leaves the
 * later handles null, which the other methods test for. Pixels are read straight from the surface
 * memory.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

SoftwareCanvas::SoftwareCanvas() {
    pixels.reset(
        SDL_CreateRGBSurfaceWithFormat(0, CANVAS_WIDTH, CANVAS_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) {
        LogWarning(std::string("the headless canvas could not be made: ") + SDL_GetError());
        return;
    }
    sdl.reset(SDL_CreateSoftwareRenderer(pixels.get()));
    if (!sdl) {
        LogWarning(std::string("the software renderer could not start: ") + SDL_GetError());
        return;
    }
    renderer = std::make_unique<Renderer>(sdl.get(), nullptr);
}

// The Renderer holds textures of the SDL renderer, so it goes first.
SoftwareCanvas::~SoftwareCanvas() {
    renderer.reset();
    sdl.reset();
}

Color SoftwareCanvas::PixelAt(Vec2 canvasPoint) const {
    if (!pixels || !renderer)
        return Color::Clear();
    Vec2 p = CanvasToTargetPixels(canvasPoint);
    // Floor rather than a bare cast, which would turn -0.5 into 0 and let a point just outside
    // pass the range check.
    int x = int(std::floor(p.x)), y = int(std::floor(p.y));
    if (x < 0 || y < 0 || x >= pixels->w || y >= pixels->h)
        return Color::Clear();
    // The pitch counts bytes, so the row is found through a byte pointer before indexing whole
    // pixels.
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
}

bool SoftwareCanvas::SavePng(const std::string& path) {
    return renderer && renderer->SavePng(path);
}

} // namespace engine
