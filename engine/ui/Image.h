#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical };

// A picture stretched over the widget's rectangle, tinted by `color`. Without a picture it is a
// plain (optionally rounded) rectangle in its colour. `fillAmount` below 1 shows only that share
// of it, from the left or the bottom (bars).
class Image : public ComponentBase<Image, Graphic> {
public:
    Image() = default;
    explicit Image(Color c) { color = c; }
    Image(Sprite s, Color c = Color::White()) : sprite(std::move(s)) { color = c; }

    Sprite sprite;
    Sprite overrideSprite; // drawn instead of `sprite` while set
    float cornerRadius = 0;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;

    const Sprite& activeSprite() const { return overrideSprite.Empty() ? sprite : overrideSprite; }
    void Draw(Renderer& renderer, const DrawArgs& args) override;
};

} // namespace engine
