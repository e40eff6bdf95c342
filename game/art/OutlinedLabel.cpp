#include "game/art/OutlinedLabel.h"

#include <array>
#include <cmath>

void OutlinedLabel::Draw(engine::Renderer& renderer, const engine::DrawArgs& args) {
    if (outlineWidth > 0 && outlineColor.a > 0) {
        const float scale = std::abs(args.scale.y) > 0 ? std::abs(args.scale.y) : 1.0f;
        const float w = outlineWidth * scale;
        engine::DrawArgs outline = args;
        outline.tint = outlineColor.Multiplied(args.tint);
        // The outline takes the label's own alpha (fading notices) but none of its colour; a
        // button's state (greyed, held down) reaches it as it reaches the text.
        const engine::Color own = color;
        color = engine::Color{255, 255, 255, own.a};
        const std::array<engine::Vec2, 5> offsets{
            {{shadowOffset.x * scale, shadowOffset.y * scale}, {-w, 0}, {w, 0}, {0, -w}, {0, w}}};
        for (const engine::Vec2& offset : offsets) {
            outline.rect = args.rect;
            outline.rect.x += offset.x;
            outline.rect.y += offset.y;
            engine::Label::Draw(renderer, outline);
        }
        color = own;
    }
    engine::Label::Draw(renderer, args);
}
