/*
 * Turns a family name, bold and italic flags and a pixel size into an open SDL_ttf font. Get()
 * picks the face's candidate list and Open() resolves it to a file, remembering both the file and
 * the font opened at each size. When the face yields nothing, Get() tries the regular face, then
 * the body family's. The cache owns the fonts, so callers must not close them.
 */
#include "engine/render/FontCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/";
const std::string COMIC = "/usr/share/fonts/opentype/comic-neue/";

FontFamily DefaultBody() {
    return {{DEJAVU + "DejaVuSans.ttf"},
            {DEJAVU + "DejaVuSans-Bold.ttf"},
            {DEJAVU + "DejaVuSans-Oblique.ttf"},
            {DEJAVU + "DejaVuSans-BoldOblique.ttf"}};
}

FontFamily DefaultTitle() {
    // Comic Neue's bold cut is the rounded display face; DejaVu stands in where it is missing.
    return {{COMIC + "ComicNeue-Bold.otf", DEJAVU + "DejaVuSans-Bold.ttf"},
            {COMIC + "ComicNeue-Bold.otf", DEJAVU + "DejaVuSans-Bold.ttf"},
            {COMIC + "ComicNeue-BoldItalic.otf", DEJAVU + "DejaVuSans-BoldOblique.ttf"},
            {COMIC + "ComicNeue-BoldItalic.otf", DEJAVU + "DejaVuSans-BoldOblique.ttf"}};
}

// The newline after each path keeps lists apart: {"ab"} and {"a", "b"} get different keys.
std::string Join(const std::vector<std::string>& list) {
    std::string key;
    for (const auto& s : list)
        key += s + '\n';
    return key;
}

} // namespace

FontCache::FontCache() {
    // TTF_Init and TTF_Quit are counted, so every cache holds its own reference.
    if (TTF_Init() != 0)
        LogWarning(std::string("SDL_ttf did not start (") + TTF_GetError() + "); text will not be drawn");
    else
        ownsTtf = true;
    families[BODY] = DefaultBody();
    families[TITLE] = DefaultTitle();
}

FontCache::~FontCache() {
    // Members are destroyed only after this body has run, so the fonts are released here, while
    // SDL_ttf is still running.
    fonts.clear();
    if (ownsTtf)
        TTF_Quit();
}

void FontCache::RegisterFamily(const std::string& name, FontFamily family) {
    families[name] = std::move(family);
}

TTF_Font* FontCache::Open(const std::vector<std::string>& candidates, int pixelSize) {
    if (candidates.empty() || !TTF_WasInit())
        return nullptr;
    std::string key = Join(candidates);
    auto found = resolvedFiles.find(key);
    if (found == resolvedFiles.end()) {
        std::string file;
        for (const auto& candidate : candidates) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
        // An empty name is stored too, so a list without a usable file is not looked up on disk
        // again.
        found = resolvedFiles.emplace(key, file).first;
    }
    if (found->second.empty())
        return nullptr;
    auto& slot = fonts[{found->second, pixelSize}];
    if (!slot) {
        slot.reset(TTF_OpenFont(found->second.c_str(), pixelSize));
        if (!slot) {
            LogWarning("font " + found->second + " could not be opened: " + TTF_GetError());
            // Forgetting the file makes later calls with this list return null at once, without
            // another attempt or warning.
            found->second.clear();
        }
    }
    return slot.get();
}

FontFace FontCache::Get(const std::string& family, bool bold, bool italic, int pixelSize) {
    // Clamped before the size becomes part of the cache key, so sizes 2 and 3 share the font
    // opened at 4.
    pixelSize = std::clamp(pixelSize, 4, 1000);
    auto it = families.find(family);
    // The constructor registers BODY and nothing removes it, so this second lookup succeeds.
    if (it == families.end())
        it = families.find(BODY);
    const FontFamily& f = it->second;
    const auto& face = bold && italic ? f.boldItalic : bold ? f.bold : italic ? f.italic : f.regular;
    if (TTF_Font* font = Open(face, pixelSize))
        return {font, TTF_STYLE_NORMAL};
    // No file for the face: the regular face (or the body family's) with a synthetic style.
    TTF_Font* font = Open(f.regular, pixelSize);
    if (!font && family != BODY)
        font = Open(families[BODY].regular, pixelSize);
    if (!font) {
        // One warning serves the whole cache, whichever family fails first.
        if (!warnedNoFont)
            LogWarning("no font file is readable for family '" + family + "'; install fonts-dejavu-core");
        warnedNoFont = true;
        return {};
    }
    return {font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0)};
}

} // namespace engine
