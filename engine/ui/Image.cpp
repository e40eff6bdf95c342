/*
 * Draws an image as a tinted texture, or as a flat rectangle when it has no picture. The fill is
 * worked out first because it trims the rectangle that the later branches draw into.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Image::Draw(Renderer& renderer, const DrawArgs& args) {
    Rect rect = args.rect;
    UvRect uv;
    if (fillMethod != FillMethod::None) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0)
            return;
        if (fillMethod == FillMethod::Horizontal) {
            rect = Rect::FromEdges(rect.Left(), rect.Bottom(), rect.Left() + rect.width * amount, rect.Top());
            // Crops the picture along with the rectangle, so it isn't squeezed: at 0.25 a 200 wide
            // bar draws its left 50 units with the picture's left quarter.
            uv.u1 = amount;
        } else {
            rect = Rect::FromEdges(rect.Left(), rect.Bottom(), rect.Right(),
                                   rect.Bottom() + rect.height * amount);
            uv.v0 = 1 - amount;
        }
    }
    Color c = DrawColor(args);
    const Sprite& picture = activeSprite();
    if (picture.Empty()) {
        // Corners are rounded only without rotation; a rotated image is drawn with square ones.
        if (cornerRadius > 0 && args.rotation == 0)
            renderer.FillRoundedRect(rect, cornerRadius * std::min(args.scale.x, args.scale.y), c);
        else
            renderer.FillRect(rect, c, args.rotation);
        return;
    }
    SDL_Texture* texture = renderer.Textures().Get(picture);
    if (!texture)
        return;
    if (preserveAspect && fillMethod == FillMethod::None) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (tw > 0 && th > 0) {
            // The smaller ratio keeps both sides inside: a 100 x 50 texture in a 200 x 200
            // rectangle gets 2, so 200 x 100.
            float fit = std::min(rect.width / tw, rect.height / th);
            rect = {rect.x, rect.y, tw * fit, th * fit};
        }
    }
    if (args.mirrored)
        std::swap(uv.u0, uv.u1);
    renderer.DrawTexture(texture, rect, c, args.rotation, uv);
}

} // namespace engine
