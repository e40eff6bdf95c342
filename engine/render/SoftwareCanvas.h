#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <memory>
#include <string>

namespace engine {

// A 1080 x 1920 surface with SDL's software renderer and a Renderer over it: the canvas of the
// headless front end, benchmarks and drawing tests. Needs no window and no video driver.
class SoftwareCanvas {
public:
    SoftwareCanvas();
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False when SDL could not make the surface or the renderer (logged); drawing is then a no-op.
    bool ok() const { return renderer != nullptr; }
    // Null when !ok().
    Renderer* renderer2D() { return renderer.get(); }

    // The colour at a pixel of the canvas, in canvas units (origin centre, y up); clear when
    // outside or !ok().
    Color PixelAt(Vec2 canvasPoint) const;
    bool SavePng(const std::string& path);
    // The drawn pixels (ARGB8888), null when !ok().
    const SDL_Surface* surface() const { return pixels.get(); }

private:
    SurfacePtr pixels;
    RendererPtr sdl;
    std::unique_ptr<Renderer> renderer;
};

} // namespace engine
