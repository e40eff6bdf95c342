/*
 * Draws a sprite, turning flips into swapped texture coordinates so the rectangle itself stays
 * unchanged.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const DrawArgs& args) {
    UvRect uv;
    // A flip on a mirrored object cancels out.
    if (flipX != args.mirrored)
        std::swap(uv.u0, uv.u1);
    if (flipY)
        std::swap(uv.v0, uv.v1);
    renderer.DrawSprite(sprite, args.rect, DrawColor(args), args.rotation, uv);
}

} // namespace engine
