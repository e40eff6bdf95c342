// Sections:
//   - helpers: rectangles, vertices, text runs and keys
//   - frames: BeginFrame, EndFrame, damage and covering commands
//   - shapes: rectangles and rounded rectangles (with the software mask)
//   - pictures: DrawSprite, DrawTexture, RecordCopy
//   - text: FindText, MeasureText
//   - clipping
//   - reading pixels and saving PNGs

#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Backdrop.h"
#include "engine/render/FrameDamage.h"

#include <SDL_image.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::uint64_t TEXT_KEEP_FRAMES = 120;
static_assert(Backdrop::KEEP_FRAMES < TEXT_KEEP_FRAMES, "the backdrop must not outlive a texture it shows");
// From this many pixels an opaque rounded rectangle costs less as plain fills and four corners than
// as one blended copy.
constexpr int ROUNDED_FILL_PIXELS = 256 * 256;

constexpr SDL_Rect TARGET{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};

SDL_FRect ToTarget(const Rect& r) {
    Vec2 topLeft = CanvasToTargetPixels({r.Left(), r.Top()});
    return {topLeft.x, topLeft.y, r.width, r.height};
}

// The whole pixels a rectangle covers on the software renderer, which cuts fractions down.
SDL_FRect WholePixels(const SDL_FRect& r) {
    float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

SDL_Vertex Vertex(Vec2 canvas, Color c, float u = 0, float v = 0) {
    Vec2 p = CanvasToTargetPixels(canvas);
    return {{p.x, p.y}, {c.r, c.g, c.b, c.a}, {u, v}};
}

// Rotates about the rectangle's centre, counter-clockwise for a positive angle (y up).
Vec2 Rotated(Vec2 p, Vec2 centre, float cosA, float sinA) {
    Vec2 d = p - centre;
    return {centre.x + d.x * cosA - d.y * sinA, centre.y + d.x * sinA + d.y * cosA};
}

std::vector<TextRun> Runs(const std::string& text, const TextStyle& style) {
    if (style.richText)
        return ParseRichText(text);
    TextRun plain;
    plain.text = text;
    return {plain};
}

std::string TextKey(const std::string& text, const TextStyle& s) {
    std::string key = text;
    key += '\x1f' + s.family + '\x1f' + std::to_string(s.size) + '\x1f' + std::to_string(s.maxWidth) +
           '\x1f' + std::to_string(s.lineSpacing) + '\x1f' + (s.richText ? 'r' : 'p') + '\x1f' +
           std::to_string(int(s.align)) + '\x1f' + std::to_string(s.color.r) + ',' +
           std::to_string(s.color.g) + ',' + std::to_string(s.color.b);
    return key;
}

} // namespace

Renderer::Renderer(SDL_Renderer* sdl, SDL_Texture* canvasTarget)
    : sdl(sdl), canvasTarget(canvasTarget), textures(sdl) {
    SDL_RendererInfo info;
    software = sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Only there is copying the picture back cheaper than drawing its commands again.
    if (software && !canvasTarget)
        backdrop = std::make_unique<Backdrop>(sdl);
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(Color clear) {
    clips.clear();
    ApplyClip();
    commands.clear();
    clearColor = clear;
    inFrame = true;
    drawCalls = 0;
}

void Renderer::EndFrame() {
    if (canvasTarget)
        SDL_SetRenderTarget(sdl, canvasTarget);
    if (textures.Generation() != drawnTextureGeneration || !(clearColor == drawnClear))
        redrawAll = true;
    damageLastFrame = redrawAll ? std::vector<SDL_Rect>{TARGET} : FrameDamage(drawn, commands, TARGET);
    redrawnLastFrame = 0;
    restoredLastFrame = 0;
    const bool everything = damageLastFrame.size() == 1 && SDL_RectEquals(&damageLastFrame[0], &TARGET);
    bool fromBackdrop =
        backdrop && backdrop->Fits(commands, clearColor, textures.Generation(), frame, TARGET);
    // Drawing everything without a picture to start from (or with one of little of it), the
    // settled part's picture is taken on the way.
    std::size_t settled = 0;
    if (backdrop && everything && (!fromBackdrop || backdrop->Size() * 2 < commands.size())) {
        settled = Backdrop::SettledCount(drawn, commands, TARGET);
        if (fromBackdrop && settled < 2 * backdrop->Size())
            settled = 0;
        if (settled > 0)
            fromBackdrop = false;
    }
    for (const SDL_Rect& area : damageLastFrame) {
        const std::size_t cover = CoveringCommand(area);
        if (fromBackdrop && (cover == NO_COVER || cover < backdrop->Size())) {
            backdrop->Restore(area);
            restoredLastFrame += int(backdrop->Size());
            DrawCommands(area, backdrop->Size());
            for (const SDL_Rect& stale : backdrop->Stale()) {
                SDL_Rect both;
                if (SDL_IntersectRect(&stale, &area, &both))
                    DrawArea(both, CoveringCommand(both), 0, commands.size());
            }
        } else if (settled > 0 && (cover == NO_COVER || cover < settled)) {
            DrawArea(area, cover, 0, settled);
            backdrop->Take(commands, settled, clearColor, textures.Generation(), frame);
            DrawCommands(area, settled);
        } else {
            DrawArea(area, cover, 0, commands.size());
        }
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& area : damageLastFrame)
        AddDamage(damageNotTaken, area, TARGET);
    drawn.swap(commands);
    commands.clear();
    drawnClear = clearColor;
    drawnTextureGeneration = textures.Generation();
    redrawAll = false;
    inFrame = false;
    ++frame;
    drawCallsLastFrame = drawCalls;
    // Texts not drawn for a while (a closed screen, a changed counter) give their texture back.
    if (frame % 30 == 0 && frame > TEXT_KEEP_FRAMES) {
        std::uint64_t before = frame - TEXT_KEEP_FRAMES;
        std::erase_if(texts, [&](const auto& entry) { return entry.second.lastUsed < before; });
        std::erase_if(masks, [&](const auto& entry) { return entry.second.lastUsed < before; });
        textures.DropResizedBefore(before);
    }
}

// The last command that paints all of `area` over whatever lies under it: nothing before it shows.
std::size_t Renderer::CoveringCommand(const SDL_Rect& area) const {
    for (std::size_t i = commands.size(); i > 0; --i) {
        if (commands[i - 1].Covers(area))
            return i - 1;
    }
    return NO_COVER;
}

// The frame's clear colour (unless a command covers the area), then the commands up to `end`
// that reach it, in order.
void Renderer::DrawArea(const SDL_Rect& area, std::size_t cover, std::size_t begin, std::size_t end) {
    if (cover == NO_COVER) {
        SDL_RenderSetClipRect(sdl, &area);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderFillRect(sdl, &area);
    } else {
        begin = std::max(begin, cover);
    }
    DrawCommands(area, begin, end);
}

void Renderer::DrawCommands(const SDL_Rect& area, std::size_t begin, std::size_t end) {
    end = std::min(end, commands.size());
    for (std::size_t i = begin; i < end; ++i) {
        if (SDL_HasIntersection(&commands[i].bounds, &area) && commands[i].Execute(sdl, area))
            ++redrawnLastFrame;
    }
}

void Renderer::InvalidatePictures() {
    redrawAll = true;
    if (backdrop)
        backdrop->Drop();
}

std::vector<SDL_Rect> Renderer::TakeDamage() {
    std::vector<SDL_Rect> taken;
    taken.swap(damageNotTaken);
    return taken;
}

void Renderer::FillRect(const Rect& rect, Color color, float rotationDegrees) {
    if (rect.Empty() || color.a == 0)
        return;
    ++drawCalls;
    DrawCommand command;
    command.color = color;
    if (rotationDegrees == 0) {
        command.dst = ToTarget(rect);
        // An opaque colour blended comes out as the colour itself; copied, it is a plain fill
        // instead of the software renderer's per-pixel blend (a full-screen panel: 8 ms to 0.5).
        if (color.a == 255)
            command.blend = SDL_BLENDMODE_NONE;
        command.bounds = DrawCommand::Bounds(command.dst);
        Record(command);
        return;
    }
    float a = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    Vec2 centre{rect.x, rect.y};
    command.kind = DrawCommand::Kind::Quad;
    command.quad = {Vertex(Rotated({rect.Left(), rect.Top()}, centre, c, s), color),
                    Vertex(Rotated({rect.Right(), rect.Top()}, centre, c, s), color),
                    Vertex(Rotated({rect.Right(), rect.Bottom()}, centre, c, s), color),
                    Vertex(Rotated({rect.Left(), rect.Bottom()}, centre, c, s), color)};
    SDL_FRect box = ToTarget(rect);
    command.bounds = DrawCommand::Bounds(box, rotationDegrees);
    Record(command);
}

void Renderer::Record(DrawCommand command) {
    command.clipped = clipped;
    command.clip = clip;
    if (clipped && !SDL_IntersectRect(&command.bounds, &clip, &command.bounds))
        return; // clipped away: it draws nothing
    if (inFrame) {
        commands.push_back(command);
        return;
    }
    // Drawn outside a frame: at once, and the next frame cannot trust what the target shows.
    if (canvasTarget)
        SDL_SetRenderTarget(sdl, canvasTarget);
    command.Execute(sdl, TARGET);
    SDL_RenderSetClipRect(sdl, nullptr);
    redrawAll = true;
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius < 1.0f) {
        FillRect(rect, color);
        return;
    }
    if (rect.Empty() || color.a == 0)
        return;
    if (software) {
        FillRoundedRectInSoftware(rect, radius, color);
        return;
    }
    int w = std::max(1, int(std::lround(rect.width))), h = std::max(1, int(std::lround(rect.height)));
    int r = std::min({int(std::lround(radius)), w / 2, h / 2});
    if (SDL_Texture* mask = RoundedMask(w, h, r, Color::White()))
        DrawTexture(mask, rect, color);
}

// The software renderer blends every pixel of a copy, slowly, and tints and stretches more slowly
// still: the mask carries the colour and has the whole-pixel size it is drawn at, and a large
// opaque one is three plain fills with only its four corners copied (from a mask of the corners
// alone).
void Renderer::FillRoundedRectInSoftware(const Rect& rect, float radius, Color color) {
    const SDL_FRect dst = WholePixels(ToTarget(rect));
    if (dst.w < 1 || dst.h < 1)
        return;
    const int w = int(dst.w), h = int(dst.h);
    const int r = std::min({int(std::lround(radius)), w / 2, h / 2});
    if (color.a < 255 || r == 0 || w * h < ROUNDED_FILL_PIXELS) {
        if (SDL_Texture* mask = RoundedMask(w, h, r, color)) {
            ++drawCalls;
            RecordCopy(mask, {0, 0, w, h}, dst, Color::White());
        }
        return;
    }
    SDL_Texture* corners = RoundedMask(2 * r, 2 * r, r, color);
    if (!corners)
        return;
    ++drawCalls;
    const float x = dst.x, y = dst.y, side = float(r);
    auto fill = [&](SDL_FRect part) {
        if (part.w <= 0 || part.h <= 0)
            return;
        DrawCommand command;
        command.color = color;
        command.blend = SDL_BLENDMODE_NONE;
        command.dst = part;
        command.bounds = DrawCommand::Bounds(part);
        Record(command);
    };
    fill({x + side, y, dst.w - 2 * side, dst.h});
    fill({x, y + side, side, dst.h - 2 * side});
    fill({x + dst.w - side, y + side, side, dst.h - 2 * side});
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner % 2 == 1, bottom = corner >= 2;
        RecordCopy(corners, {right ? r : 0, bottom ? r : 0, r, r},
                   {right ? x + dst.w - side : x, bottom ? y + dst.h - side : y, side, side}, Color::White());
    }
}

// A rounded rectangle with smooth corners (white, to be tinted, unless a colour is given): one copy
// per size instead of dozens of triangles per frame.
SDL_Texture* Renderer::RoundedMask(int w, int h, int r, Color color) {
    auto key =
        std::make_tuple(w, h, r, (std::uint32_t(color.r) << 24) | (color.g << 16) | (color.b << 8) | color.a);
    auto it = masks.find(key);
    if (it == masks.end()) {
        CachedTexture entry;
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface) {
            const std::uint32_t rgb = std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b;
            SDL_FillRect(surface.get(), nullptr, std::uint32_t(color.a) << 24 | rgb);
            for (int y = 0; y < r; ++y) {
                for (int x = 0; x < r; ++x) {
                    float dx = r - (x + 0.5f), dy = r - (y + 0.5f);
                    float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                    std::uint32_t pixel = std::uint32_t(std::lround(coverage * color.a)) << 24 | rgb;
                    auto put = [&](int px, int py) {
                        auto* row = static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch;
                        reinterpret_cast<std::uint32_t*>(row)[px] = pixel;
                    };
                    put(x, y);
                    put(w - 1 - x, y);
                    put(x, h - 1 - y);
                    put(w - 1 - x, h - 1 - y);
                }
            }
            entry.texture.reset(SDL_CreateTextureFromSurface(sdl, surface.get()));
            if (entry.texture)
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        it = masks.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture.get();
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDegrees,
                          const UvRect& uv) {
    if (SDL_Texture* texture = textures.Get(sprite))
        DrawTexture(texture, rect, tint, rotationDegrees, uv);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& rect, Color tint, float rotationDegrees,
                           const UvRect& uvIn) {
    if (!texture || rect.Empty() || tint.a == 0)
        return;
    ++drawCalls;
    // Reversed UV edges mean a mirrored picture.
    UvRect uv = uvIn;
    int flip = SDL_FLIP_NONE;
    if (uv.u0 > uv.u1) {
        std::swap(uv.u0, uv.u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (uv.v0 > uv.v1) {
        std::swap(uv.v0, uv.v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv.u0 * tw)), int(std::lround(uv.v0 * th)), 0, 0};
    src.w = std::max(1, int(std::lround(uv.u1 * tw)) - src.x);
    src.h = std::max(1, int(std::lround(uv.v1 * th)) - src.y);
    SDL_FRect dst = ToTarget(rect);
    if (software) {
        // Whole pixels, and a picture already at the drawn size: the software renderer's own
        // stretching is slow and unfiltered.
        dst = WholePixels(dst);
        if (dst.w < 1 || dst.h < 1)
            return;
        int w = int(dst.w), h = int(dst.h);
        if (w != src.w || h != src.h) {
            if (SDL_Texture* copy = textures.Resized(texture, src, w, h, frame)) {
                texture = copy;
                src = {0, 0, w, h};
            }
        }
    }
    RecordCopy(texture, src, dst, tint, -rotationDegrees, flip);
}

void Renderer::RecordCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Color tint,
                          double angle, int flip) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Copy;
    command.color = tint;
    command.texture = texture;
    command.src = src;
    command.dst = dst;
    command.angle = angle;
    command.flip = flip;
    command.bounds = DrawCommand::Bounds(dst, command.angle);
    Record(command);
}

Renderer::CachedText* Renderer::FindText(const std::string& richText, const TextStyle& style) {
    std::string key = TextKey(richText, style);
    auto it = texts.find(key);
    if (it == texts.end()) {
        TextLayout layout = TextLayout::Build(Runs(richText, style), style, fonts);
        CachedText entry;
        entry.size = {layout.width, layout.height};
        if (SurfacePtr surface = layout.Render()) {
            entry.texture.reset(SDL_CreateTextureFromSurface(sdl, surface.get()));
            if (entry.texture)
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        it = texts.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
}

Vec2 Renderer::MeasureText(const std::string& richText, const TextStyle& style) {
    if (richText.empty())
        return {};
    auto it = texts.find(TextKey(richText, style));
    if (it != texts.end())
        return it->second.size;
    TextLayout layout = TextLayout::Build(Runs(richText, style), style, fonts);
    return {layout.width, layout.height};
}

Vec2 Renderer::DrawText(const std::string& richText, const TextStyle& style, const Rect& box,
                        VerticalAlign valign, float rotationDegrees, Vec2 scale, Color tint) {
    if (richText.empty())
        return {};
    CachedText* text = FindText(richText, style);
    if (!text->texture)
        return text->size;
    float w = text->size.x * scale.x, h = text->size.y * scale.y;
    float x = style.align == TextAlign::Left     ? box.Left() + w / 2
              : style.align == TextAlign::Center ? box.x
                                                 : box.Right() - w / 2;
    float y = valign == VerticalAlign::Top      ? box.Top() - h / 2
              : valign == VerticalAlign::Middle ? box.y
                                                : box.Bottom() + h / 2;
    // Whole pixels keep glyphs crisp.
    Rect dst{std::round(x - w / 2) + w / 2, std::round(y - h / 2) + h / 2, w, h};
    tint.a = std::uint8_t((tint.a * style.color.a + 127) / 255);
    DrawTexture(text->texture.get(), dst, tint, rotationDegrees);
    return text->size;
}

void Renderer::PushClip(const Rect& rect) {
    Rect clip = clips.empty() ? rect : clips.back().Intersect(rect);
    clips.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (clips.empty()) {
        LogWarning("Renderer::PopClip without PushClip; ignored");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

bool Renderer::IsClippedAway(const Rect& rect) const {
    return !clips.empty() && clips.back().Intersect(rect).Empty();
}

// The clip in force is recorded with each command and set when the command is carried out.
void Renderer::ApplyClip() {
    clipped = !clips.empty();
    if (!clipped)
        return;
    const Rect& c = clips.back();
    Vec2 topLeft = CanvasToTargetPixels({c.Left(), c.Top()});
    clip = {int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), int(std::lround(c.width)),
            int(std::lround(c.height))};
    if (clip.w <= 0 || clip.h <= 0)
        clip = {-1, -1, 0, 0}; // an empty clip hides everything
}

SurfacePtr Renderer::ReadPixels() {
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    if (canvasTarget)
        SDL_SetRenderTarget(sdl, canvasTarget);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, CANVAS_WIDTH, CANVAS_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_RenderSetClipRect(sdl, nullptr);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
            0) {
            LogWarning(std::string("the canvas could not be read back: ") + SDL_GetError());
            surface.reset();
        }
    }
    if (canvasTarget)
        SDL_SetRenderTarget(sdl, previous);
    return surface;
}

bool Renderer::SavePng(const std::string& path) {
    SurfacePtr surface = ReadPixels();
    if (!surface)
        return false;
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        LogWarning("screenshot " + path + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
