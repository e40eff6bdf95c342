#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of text with a single style, as the rich-text subset describes it.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; // none: the label's own colour
    std::optional<float> size;  // none: the label's own size
    float sizeScale = 1.0f;     // from <size=n%>, applied on top of the size

    float ResolvedSize(float labelSize) const { return size.value_or(labelSize) * sizeScale; }

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Parses the subset <b> <i> <color=#rrggbb> <size=n> (and <size=n%>) with their closing tags,
// nested freely. Anything that is not one of these tags, or is malformed, stays in the text as
// written, so a stray "<" in a player name shows instead of vanishing. A closing tag with nothing
// open is dropped. Adjacent runs of the same style are merged; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its tags, as the player reads it.
std::string StripRichText(std::string_view text);

} // namespace engine
