#pragma once

#include "engine/render/SdlHandles.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The four faces of a typeface, each a list of candidate files tried in order. A face with no
// readable file falls back to the regular face drawn with SDL_ttf's synthetic style.
struct FontFamily {
    std::vector<std::string> regular;
    std::vector<std::string> bold;
    std::vector<std::string> italic;
    std::vector<std::string> boldItalic;
};

// An open font and the synthetic style it must be drawn with. Fonts are shared between faces, so
// whoever measures or draws calls Use() first.
struct FontFace {
    TTF_Font* font = nullptr;
    int style = TTF_STYLE_NORMAL;

    explicit operator bool() const { return font != nullptr; }
    TTF_Font* Use() const {
        if (font && TTF_GetFontStyle(font) != style)
            TTF_SetFontStyle(font, style);
        return font;
    }
};

// Open fonts by family, face and pixel size. Two families are always known: "body" (a plain,
// readable sans) and "title" (a rounded display face); a game may register more or replace them.
// An unknown family uses "body".
class FontCache {
public:
    static constexpr const char* BODY = "body";
    static constexpr const char* TITLE = "title";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    void RegisterFamily(const std::string& name, FontFamily family);

    // Never null while any candidate file of the family (or of "body") can be opened; null (with
    // one warning) when no font file at all is readable.
    FontFace Get(const std::string& family, bool bold, bool italic, int pixelSize);

    std::size_t OpenCount() const { return fonts.size(); }

private:
    TTF_Font* Open(const std::vector<std::string>& candidates, int pixelSize);

    std::map<std::string, FontFamily> families;
    std::map<std::pair<std::string, int>, FontPtr> fonts; // (file, size)
    std::map<std::string, std::string> resolvedFiles;     // candidates key -> first readable file
    bool warnedNoFont = false;
    bool ownsTtf = false;
};

} // namespace engine
