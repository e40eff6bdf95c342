#pragma once
// A label drawn with a dark outline and a drop shadow, so numbers and titles stay readable over
// pictures and bright bars. Everything else is a plain engine::Label (texts, rich text, sizes).

#include "engine/ui/Label.h"

class OutlinedLabel : public engine::ComponentBase<OutlinedLabel, engine::Label> {
public:
    OutlinedLabel() = default;
    explicit OutlinedLabel(std::string text, float size = 40)
        : engine::ComponentBase<OutlinedLabel, engine::Label>(std::move(text), size) {}

    engine::Color outlineColor = engine::Color::Rgb(0x1A1030, 0xE0);
    // In canvas units at scale 1; 0 draws no outline.
    float outlineWidth = 3;
    engine::Vec2 shadowOffset{0, -5};

    void Draw(engine::Renderer& renderer, const engine::DrawArgs& args) override;
};
