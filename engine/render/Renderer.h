#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

// Draws in canvas units (1080 x 1920, origin at the centre, y up) onto an SDL renderer whose
// target is the canvas: a 1080 x 1920 texture for the window, or the surface of a software
// renderer for the headless front end. Both front ends draw through this one class.
class Renderer {
public:
    // `canvasTarget` is the render-target texture, or null when the renderer draws straight onto
    // a 1080 x 1920 surface. Neither is owned.
    Renderer(SDL_Renderer* sdl, SDL_Texture* canvasTarget);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void BeginFrame(Color clear);
    void EndFrame();

    void FillRect(const Rect& rect, Color color, float rotationDegrees = 0);
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDegrees = 0,
                    const UvRect& uv = {});
    void DrawTexture(SDL_Texture* texture, const Rect& rect, Color tint, float rotationDegrees = 0,
                     const UvRect& uv = {});
    // Lays the rich text out in `style` and places it inside `box` (horizontally by style.align),
    // drawn `scale` times its laid-out size and multiplied by `tint`. The laid-out texture is
    // cached by text and style. Returns the text's laid-out size.
    Vec2 DrawText(const std::string& richText, const TextStyle& style, const Rect& box, VerticalAlign valign,
                  float rotationDegrees = 0, Vec2 scale = {1, 1}, Color tint = Color::White());
    // The laid-out size, without drawing (and without keeping a texture).
    Vec2 MeasureText(const std::string& richText, const TextStyle& style);

    // Clips everything drawn until the matching PopClip to the rectangle (intersected with the
    // clip already in force).
    void PushClip(const Rect& rect);
    void PopClip();
    bool IsClippedAway(const Rect& rect) const;

    // The canvas as last drawn: 1080 x 1920, ARGB8888.
    SurfacePtr ReadPixels();
    bool SavePng(const std::string& path);

    FontCache& Fonts() { return fonts; }
    TextureCache& Textures() { return textures; }
    SDL_Renderer* Sdl() { return sdl; }
    int DrawCallsLastFrame() const { return drawCallsLastFrame; }
    std::size_t CachedTextCount() const { return texts.size(); }

private:
    struct CachedText {
        TexturePtr texture;
        Vec2 size;
        std::uint64_t lastUsed = 0;
    };
    struct CachedTexture {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    CachedText* FindText(const std::string& richText, const TextStyle& style);
    SDL_Texture* RoundedMask(int w, int h, int r, Color color);
    void ApplyClip();

    SDL_Renderer* sdl;
    SDL_Texture* canvasTarget;
    FontCache fonts;
    TextureCache textures;
    bool software = false;
    std::map<std::string, CachedText> texts;
    std::map<std::tuple<int, int, int, std::uint32_t>, CachedTexture> masks;
    std::vector<Rect> clips;
    std::uint64_t frame = 0;
    int drawCalls = 0;
    int drawCallsLastFrame = 0;
};

} // namespace engine
