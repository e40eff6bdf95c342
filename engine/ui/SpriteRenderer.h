#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture in the scene (board dots, hero figures) rather than in a panel: drawn at its object's
// rectangle, optionally mirrored, and letting the pointer through by default.
class SpriteRenderer : public ComponentBase<SpriteRenderer, Graphic> {
public:
    SpriteRenderer() { raycastTarget = false; }
    explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) { raycastTarget = false; }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    void Draw(Renderer& renderer, const DrawArgs& args) override;
};

} // namespace engine
