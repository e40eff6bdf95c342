/*
 * Turns a tagged label into runs of uniformly styled text. The parser scans for a "<" with a
 * matching ">", lets ApplyTag change the current style, and emits the text before the tag under
 * the style that held until then. Text that ApplyTag rejects stays in the pending plain stretch,
 * which is how malformed tags survive into the output. Stripping uses the same parse, so both
 * agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <charconv>

namespace engine {
namespace {

struct SizeSpec {
    std::optional<float> size;
    float scale = 1.0f;
};

// Bold and italic are depth counters, while colours and sizes are stacks whose top is in force.
// The four are independent, so tags may close in a different order than they opened.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<SizeSpec> sizes;
};

std::optional<SizeSpec> ParseSize(std::string_view value, const Style& style) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'') && value.size() >= 2 &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    bool percent = !value.empty() && value.back() == '%';
    if (percent)
        value.remove_suffix(1);
    float number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so "12px" is refused, as are zero and negative
    // sizes.
    if (ec != std::errc() || end != value.data() + value.size() || number <= 0 || value.empty())
        return std::nullopt;
    if (!percent)
        return SizeSpec{number, 1.0f};
    // A percentage scales the enclosing size, which at the top level is the label's own.
    SizeSpec outer = style.sizes.empty() ? SizeSpec{} : style.sizes.back();
    // The outer size is carried along and the scales multiply: 50% inside <size=40> gives size 40,
    // scale 0.5, and another 50% inside that gives scale 0.25.
    return SizeSpec{outer.size, outer.scale * number / 100.0f};
}

// Applies the tag to the style; false when the text is not a tag of the subset.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b")
        return ++style.bold, true;
    if (tag == "i")
        return ++style.italic, true;
    // Stopping at zero keeps a stray closing tag from cancelling a later <b>.
    if (tag == "/b")
        return style.bold = std::max(0, style.bold - 1), true;
    if (tag == "/i")
        return style.italic = std::max(0, style.italic - 1), true;
    if (tag == "/color") {
        if (!style.colors.empty())
            style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty())
            style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // Refusing before anything is pushed leaves the style untouched, which the caller relies
        // on when it keeps the tag as text.
        if (value.empty() || value.front() != '#')
            return false;
        auto color = Color::FromHex(value);
        if (!color)
            return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        auto size = ParseSize(tag.substr(5), style);
        if (!size)
            return false;
        style.sizes.push_back(*size);
        return true;
    }
    return false;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    auto append = [&](std::string_view piece) {
        if (piece.empty())
            return;
        TextRun run;
        run.bold = style.bold > 0;
        run.italic = style.italic > 0;
        if (!style.colors.empty())
            run.color = style.colors.back();
        if (!style.sizes.empty()) {
            run.size = style.sizes.back().size;
            run.sizeScale = style.sizes.back().scale;
        }
        // Tags that change nothing in the end leave no seam: "a<b></b>c" becomes the single run
        // "ac".
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
                last.size == run.size && last.sizeScale == run.sizeScale) {
                last.text.append(piece);
                return;
            }
        }
        run.text = std::string(piece);
        runs.push_back(std::move(run));
    };

    std::size_t i = 0;
    std::size_t plainStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        std::size_t nextOpen = text.find('<', i + 1);
        // With no ">" left, or another "<" before it, this one is literal. In "1 < 2 <b>" the
        // first is skipped and the second still opens bold.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        Style before = style;
        if (ApplyTag(text.substr(i + 1, close - i - 1), style)) {
            // ApplyTag has already changed the style, so the old one is swapped in while the
            // preceding text is appended, then the new one is put back.
            std::swap(before, style);
            append(text.substr(plainStart, i - plainStart));
            std::swap(before, style);
            i = close + 1;
            plainStart = i;
        } else {
            ++i;
        }
    }
    append(text.substr(plainStart));
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text))
        plain += run.text;
    return plain;
}

} // namespace engine
