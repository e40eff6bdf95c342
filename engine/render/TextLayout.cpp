/*
 * Turns styled runs into positioned pieces of text, then draws those pieces onto one surface.
 * Build cuts each run into words, blanks and line breaks and feeds them in order to a LineBuilder,
 * which measures them with SDL_ttf and fills one line at a time. Alignment has to wait until the
 * widest line is known, so Build shifts the lines and sets their baselines in a second pass.
 * Render needs only the finished pieces and the box size, but the pieces' fonts must still be
 * usable then.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

// While a line is being filled, its pieces have x counted from the line's own start and y left at
// 0; Build sets the final values.
struct Line {
    std::vector<TextLayout::Piece> pieces;
    float width = 0; // without trailing spaces
    float ascent = 0;
    float height = 0;
};

float Measure(const FontFace& face, const std::string& text) {
    if (!face || text.empty())
        return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(face.Use(), text.c_str(), &w, &h);
    return float(w);
}

// Steps over one UTF-8 character: continuation bytes look like 10xxxxxx, so for the two bytes C3
// A9 the second is skipped too and the answer is i + 2. `i` must be inside the string.
std::size_t Utf8Next(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Keeps a reference to the style, which must outlive the builder. penX moves only when a piece is
// placed, so it is 0 whenever the current line has no pieces.
class LineBuilder {
public:
    LineBuilder(const TextStyle& style, FontFace baseFace) : style(style), baseFace(baseFace) {}

    void AddWord(const std::string& word, const FontFace& face, Color color) {
        float w = Measure(face, word);
        float limit = style.maxWidth;
        // penX includes the blanks already placed: at limit 100 with penX 60, a word 50 wide moves
        // to the next line. The first word of a line is never pushed on, which would only leave an
        // empty line behind.
        if (limit > 0 && !current.pieces.empty() && penX + w > limit) {
            EndLine();
        }
        if (limit > 0 && w > limit) {
            // A word wider than the whole line is cut between characters.
            std::string part;
            // Starts at penX 0, as the check above has ended any line already begun. With limit
            // 100 and five characters 30 wide, three are placed (90), a fourth would make 120, so
            // the last two start the next line. A single character wider than the limit is still
            // placed, so the loop always moves forward.
            for (std::size_t i = 0; i < word.size();) {
                std::size_t next = Utf8Next(word, i);
                std::string candidate = part + word.substr(i, next - i);
                if (!part.empty() && penX + Measure(face, candidate) > limit) {
                    Place(part, face, color, Measure(face, part));
                    EndLine();
                    part = word.substr(i, next - i);
                } else {
                    part = std::move(candidate);
                }
                i = next;
            }
            w = Measure(face, part);
            Place(part, face, color, w);
            return;
        }
        Place(word, face, color, w);
    }

    void AddSpace(const std::string& spaces, const FontFace& face, Color color) {
        if (current.pieces.empty() && wrapped)
            return; // a wrapped line does not start with the space it broke at
        Place(spaces, face, color, Measure(face, spaces), true);
    }

    // `hard` marks a break that was asked for by '\n' or the end of the text; blanks after it are
    // kept as indentation.
    void EndLine(bool hard = false) {
        if (current.pieces.empty()) {
            // An empty line still takes the height of the label's own font.
            if (baseFace) {
                current.ascent = float(TTF_FontAscent(baseFace.Use()));
                current.height = float(TTF_FontLineSkip(baseFace.Use()));
            }
        }
        lines.push_back(std::move(current));
        current = Line{};
        penX = 0;
        wrapped = !hard;
    }

    // Text ending in '\n' gets no extra empty line, but empty text still yields one line, so the
    // result has at least one entry.
    std::vector<Line> Finish() {
        if (!current.pieces.empty() || lines.empty())
            EndLine(true);
        return std::move(lines);
    }

private:
    void Place(const std::string& text, const FontFace& face, Color color, float w, bool isSpace = false) {
        if (text.empty() || !face)
            return;
        TTF_Font* font = face.Use();
        current.ascent = std::max(current.ascent, float(TTF_FontAscent(font)));
        current.height = std::max(current.height, float(TTF_FontLineSkip(font)));
        auto& pieces = current.pieces;
        // Neighbours that look the same grow into one piece, so a plain line is rendered in one
        // call instead of word by word.
        if (!pieces.empty() && pieces.back().face.font == face.font &&
            pieces.back().face.style == face.style && pieces.back().color == color) {
            pieces.back().text += text;
            pieces.back().width += w;
        } else {
            pieces.push_back({text, face, color, penX, 0, w});
        }
        penX += w;
        // Blanks move the pen but not the width, so blanks at a line's end do not push centred or
        // right-aligned text off its place.
        if (!isSpace)
            current.width = penX;
    }

    const TextStyle& style;
    FontFace baseFace;
    std::vector<Line> lines;
    Line current;
    float penX = 0;
    bool wrapped = false;
};

} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& style, FontCache& fonts) {
    FontFace baseFace = fonts.Get(style.family, false, false, int(std::lround(style.size)));
    LineBuilder builder(style, baseFace);
    for (const TextRun& run : runs) {
        int px = int(std::lround(run.ResolvedSize(style.size)));
        FontFace face = fonts.Get(style.family, run.bold, run.italic, px);
        Color color = run.color.value_or(style.color);
        // A run may change the colour but not the opacity, which stays the style's for the whole
        // text.
        color.a = style.color.a;
        const std::string& t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                builder.EndLine(true);
                ++i;
                continue;
            }
            bool space = t[i] == ' ' || t[i] == '\t';
            // Takes the longest stretch of only blanks or only non-blanks. It ends with the run at
            // the latest, so a line may also break where two runs meet inside a word.
            std::size_t j = i;
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space))
                ++j;
            std::string piece = t.substr(i, j - i);
            if (space)
                builder.AddSpace(piece, face, color);
            else
                builder.AddWord(piece, face, color);
            i = j;
        }
    }

    TextLayout layout;
    std::vector<Line> lines = builder.Finish();
    for (const Line& line : lines)
        layout.width = std::max(layout.width, line.width);
    // A character wider than the limit can make a line wider than maxWidth; taking the larger
    // value keeps the alignment shift from going negative.
    float boxWidth = style.maxWidth > 0 ? std::max(style.maxWidth, layout.width) : layout.width;
    float top = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Line& line = lines[n];
        float shift = style.align == TextAlign::Left     ? 0
                      : style.align == TextAlign::Center ? (boxWidth - line.width) / 2
                                                         : boxWidth - line.width;
        for (auto& piece : line.pieces) {
            piece.x += shift;
            // Puts all pieces of a line on one baseline: with ascents of 30 and 20, the smaller
            // text starts 10 lower.
            piece.y = top + line.ascent - float(TTF_FontAscent(piece.face.Use()));
            layout.pieces.push_back(std::move(piece));
        }
        // Spacing applies between lines only: three lines of height 40 at 1.5 give 60 + 60 + 40 =
        // 160.
        top += n + 1 < lines.size() ? line.height * style.lineSpacing : line.height;
    }
    layout.width = boxWidth;
    layout.height = top;
    layout.lineCount = int(lines.size());
    return layout;
}

SurfacePtr TextLayout::Render() const {
    int w = int(std::ceil(width)), h = int(std::ceil(height));
    if (pieces.empty() || w <= 0 || h <= 0)
        return nullptr;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target)
        return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    for (const Piece& piece : pieces) {
        bool blank = piece.text.find_first_not_of(" \t") == std::string::npos;
        if (blank)
            continue;
        // Drawn fully opaque; the alpha of the piece's colour does not enter the surface.
        SDL_Color c{piece.color.r, piece.color.g, piece.color.b, 255};
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(piece.face.Use(), piece.text.c_str(), c));
        if (!glyphs)
            continue;
        // Copied, not blended: blending onto the transparent target would darken the glyph edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect dst{int(std::lround(piece.x)), int(std::lround(piece.y)), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &dst);
    }
    return target;
}

} // namespace engine
