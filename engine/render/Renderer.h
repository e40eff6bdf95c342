#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/FontCache.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Backdrop;

enum class VerticalAlign { Top, Middle, Bottom };

// Draws in canvas units (1080 x 1920, origin at the centre, y up) onto an SDL renderer whose
// target is the canvas: a 1080 x 1920 texture for the window, or the surface of a software
// renderer for the headless front end. Both front ends draw through this one class.
//
// A frame's drawing is kept as a list of commands and carried out at EndFrame, and only where it
// differs from the frame before (engine/render/FrameDamage.h): the target keeps its pixels
// between frames, so a screen that stands still costs no drawing at all and a moving piece only
// the pixels around it. Pictures must therefore keep their pixels while they are drawn (every
// texture of the caches does); after anything else changed the target, Invalidate(), and after a
// drawn texture changed its own pixels, InvalidatePictures().
class Renderer {
public:
    // `canvasTarget` is the render-target texture, or null when the renderer draws straight onto
    // a 1080 x 1920 surface. Neither is owned.
    Renderer(SDL_Renderer* sdl, SDL_Texture* canvasTarget);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void BeginFrame(Color clear);
    // Draws what changed since the previous frame.
    void EndFrame();
    // The next frame draws everything: the target lost its pixels (a reset device). It may still
    // start from the picture of what stood still (engine/render/Backdrop.h).
    void Invalidate() { redrawAll = true; }
    // The next frame draws everything, none of it from a kept picture: a drawn texture changed its
    // own pixels.
    void InvalidatePictures();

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
    // The commands carried out by the last EndFrame (one per command and damaged rectangle it
    // touches), and the rectangles of the target it drew again (target pixels, y down).
    int RedrawnLastFrame() const { return redrawnLastFrame; }
    const std::vector<SDL_Rect>& DamageLastFrame() const { return damageLastFrame; }
    // The commands the last EndFrame copied from the picture of a settled screen instead of
    // drawing them (engine/render/Backdrop.h; the software renderer only), counted as
    // RedrawnLastFrame counts.
    int RestoredLastFrame() const { return restoredLastFrame; }
    // Every rectangle drawn again since the previous call (for a front end that copies the
    // canvas on: a screenshot's frame in between counts too).
    std::vector<SDL_Rect> TakeDamage();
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
    static constexpr std::size_t NO_COVER = ~std::size_t(0);
    std::size_t CoveringCommand(const SDL_Rect& area) const;
    void DrawArea(const SDL_Rect& area, std::size_t cover, std::size_t begin, std::size_t end);
    void DrawCommands(const SDL_Rect& area, std::size_t begin, std::size_t end = ~std::size_t(0));
    CachedText* FindText(const std::string& richText, const TextStyle& style);
    SDL_Texture* RoundedMask(int w, int h, int r, Color color);
    void FillRoundedRectInSoftware(const Rect& rect, float radius, Color color);
    // `angle` in degrees clockwise, as SDL turns.
    void RecordCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Color tint,
                    double angle = 0, int flip = SDL_FLIP_NONE);
    void ApplyClip();
    void Record(DrawCommand command);

    SDL_Renderer* sdl;
    SDL_Texture* canvasTarget;
    FontCache fonts;
    TextureCache textures;
    bool software = false;
    std::map<std::string, CachedText> texts;
    std::map<std::tuple<int, int, int, std::uint32_t>, CachedTexture> masks;
    std::vector<Rect> clips;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<DrawCommand> commands; // this frame's, until EndFrame
    std::vector<DrawCommand> drawn;    // what the target shows
    Color clearColor = Color::Black();
    Color drawnClear = Color::Black();
    bool inFrame = false;
    bool redrawAll = true;
    std::size_t drawnTextureGeneration = 0;
    std::vector<SDL_Rect> damageLastFrame;
    std::vector<SDL_Rect> damageNotTaken;
    int redrawnLastFrame = 0;
    int restoredLastFrame = 0;
    std::unique_ptr<Backdrop> backdrop; // software renderer only
    std::uint64_t frame = 0;
    int drawCalls = 0;
    int drawCallsLastFrame = 0;
};

} // namespace engine
