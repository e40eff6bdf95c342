/*
 * Compares, bounds and carries out recorded drawing operations. SameDrawing() tells whether a
 * command counts as unchanged between two lists, Covers() whether what lies beneath it can be
 * skipped, and Execute() issues the SDL calls for one area. Execute() leaves its clip rectangle
 * and colour settings on the renderer, so the caller resets the clip when done.
 */
#include "engine/render/DrawCommand.h"

#include <cmath>

namespace engine {
namespace {

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Texture coordinates are left out because a quad is drawn without a texture.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

} // namespace

bool DrawCommand::SameDrawing(const DrawCommand& o) const {
    if (kind != o.kind || blend != o.blend || !(color == o.color) || clipped != o.clipped)
        return false;
    // The clip counts only while in force; an unclipped command may still carry a leftover
    // rectangle.
    if (clipped && !SDL_RectEquals(&clip, &o.clip))
        return false;
    switch (kind) {
    case Kind::Fill:
        return SameRect(dst, o.dst);
    case Kind::Copy:
        return texture == o.texture && SDL_RectEquals(&src, &o.src) && SameRect(dst, o.dst) &&
               angle == o.angle && flip == o.flip;
    case Kind::Quad:
        for (std::size_t i = 0; i < quad.size(); ++i) {
            if (!SameVertex(quad[i], o.quad[i]))
                return false;
        }
        return true;
    }
    return false;
}

bool DrawCommand::Covers(const SDL_Rect& area) const {
    if (kind != Kind::Fill || blend != SDL_BLENDMODE_NONE || color.a != 255)
        return false;
    // Whole pixels only: the software renderer cuts a fractional rectangle down.
    auto whole = [](float v) { return v == std::floor(v); };
    if (!whole(dst.x) || !whole(dst.y) || !whole(dst.w) || !whole(dst.h))
        return false;
    SDL_Rect filled{int(dst.x), int(dst.y), int(dst.w), int(dst.h)}, both;
    // The comma expression narrows `filled` to its clipped part; a clip that leaves nothing of it
    // covers nothing.
    if (clipped && !(SDL_IntersectRect(&filled, &clip, &both) && (filled = both, true)))
        return false;
    return SDL_IntersectRect(&filled, &area, &both) && SDL_RectEquals(&both, &area);
}

bool DrawCommand::Execute(SDL_Renderer* renderer, const SDL_Rect& area) const {
    SDL_Rect limit = area;
    if (clipped && !SDL_IntersectRect(&area, &clip, &limit))
        return false;
    SDL_RenderSetClipRect(renderer, &limit);
    switch (kind) {
    case Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &dst);
        break;
    case Kind::Quad: {
        static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, nullptr, quad.data(), int(quad.size()), INDICES, 6);
        break;
    }
    case Kind::Copy:
        // The tint stays set on the texture, which other commands may share, so it is set before
        // each copy.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        if (angle == 0 && flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
        break;
    }
    return true;
}

SDL_Rect DrawCommand::Bounds(const SDL_FRect& r, double angle) {
    float left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
    if (angle != 0) {
        // Half the diagonal reaches the corners at whatever angle: a 30 x 40 rectangle has radius
        // 25.
        float cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = std::hypot(r.w, r.h) / 2;
        left = cx - radius;
        right = cx + radius;
        top = cy - radius;
        bottom = cy + radius;
    }
    // Two spare pixels on each side: edges at 10 and 20 give x0 = 8 and a width of 22 - 8 = 14.
    int x0 = int(std::floor(left)) - 2, y0 = int(std::floor(top)) - 2;
    return {x0, y0, int(std::ceil(right)) + 2 - x0, int(std::ceil(bottom)) + 2 - y0};
}

} // namespace engine
