#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// What a block of text looks like before it is laid out.
struct TextStyle {
    std::string family = FontCache::BODY;
    float size = 40;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    float maxWidth = 0; // wrap at this width in canvas units; 0 or less: lines break only at '\n'
    float lineSpacing = 1.0f;
    bool richText = true; // false: tags are shown as typed, not read

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Rich text broken into lines of styled pieces, positioned inside its own box (origin top-left).
struct TextLayout {
    struct Piece {
        std::string text;
        FontFace face;
        Color color;
        float x = 0;
        float y = 0; // top of the piece
        float width = 0;
    };
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
    int lineCount = 0;

    static TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& style, FontCache& fonts);

    // The laid-out text as one ARGB surface (null for empty text or no fonts).
    SurfacePtr Render() const;
};

} // namespace engine
