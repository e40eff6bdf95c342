#include "engine/ui/Label.h"

#include "engine/render/RichText.h"

namespace engine {

std::string Label::plainText() const {
    return richText ? StripRichText(text) : text;
}

TextStyle Label::StyleFor(float size, float width) const {
    TextStyle style;
    style.family = fontFamily;
    style.size = size;
    style.color = color;
    style.align = alignment;
    style.maxWidth = wordWrap ? width : 0;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    return style;
}

Vec2 Label::PreferredSize(Renderer& renderer, float width) const {
    return renderer.MeasureText(text, StyleFor(fontSize, width));
}

float Label::FittedSize(Renderer& renderer, Vec2 box) {
    if (fittedFor == text && fittedBox == box && fittedBase == fontSize)
        return fittedSize;
    float size = fontSize;
    while (size > minFontSize) {
        Vec2 need = renderer.MeasureText(text, StyleFor(size, box.x));
        if (need.y <= box.y && need.x <= box.x)
            break;
        size = std::max(minFontSize, size - std::max(1.0f, size * 0.08f));
    }
    fittedFor = text;
    fittedBox = box;
    fittedBase = fontSize;
    fittedSize = size;
    return size;
}

void Label::Draw(Renderer& renderer, const DrawArgs& args) {
    if (text.empty())
        return;
    // Laid out in the label's own units and scaled with the object, so an animated label keeps
    // its line breaks.
    float sx = args.scale.x != 0 ? args.scale.x : 1;
    float sy = args.scale.y != 0 ? args.scale.y : 1;
    Vec2 box{args.rect.width / sx, args.rect.height / sy};
    float size = autoSize ? FittedSize(renderer, box) : fontSize;
    // The label's colour is baked into the glyphs, so a <color> run keeps its exact colour; only
    // state and animation tints are multiplied over the whole text.
    TextStyle style = StyleFor(size, box.x);
    Color tint = args.tint.Multiplied(animationTint);
    renderer.DrawText(text, style, args.rect, verticalAlignment, args.rotation, args.scale, tint);
}

} // namespace engine
