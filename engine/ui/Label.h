#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// Text in the widget's rectangle, with the rich-text subset <b> <i> <color=#rrggbb> <size=n>.
// It wraps at the rectangle's width when `wordWrap` is set; with `autoSize` the font shrinks (down
// to `minFontSize`) until the text fits the rectangle. Labels let the pointer through.
class Label : public ComponentBase<Label, Graphic> {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string t, float size = 40) : text(std::move(t)), fontSize(size) {
        raycastTarget = false;
    }

    std::string text;
    std::string fontFamily = FontCache::BODY;
    float fontSize = 40;
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wordWrap = true;
    bool richText = true;
    bool autoSize = false;
    float minFontSize = 18;
    float lineSpacing = 1.0f;

    void SetText(std::string value) { text = std::move(value); }
    // The text as the player reads it, without tags.
    std::string plainText() const;
    // The size the text takes when laid out in the current rectangle, in the label's own units.
    Vec2 PreferredSize(Renderer& renderer, float width) const;

    void Draw(Renderer& renderer, const DrawArgs& args) override;

private:
    TextStyle StyleFor(float size, float width) const;
    float FittedSize(Renderer& renderer, Vec2 box);

    // Auto-size is worked out once per text and box, not every frame.
    std::string fittedFor;
    Vec2 fittedBox;
    float fittedBase = 0;
    float fittedSize = 0;
};

} // namespace engine
