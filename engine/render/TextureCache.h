#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine {

// Pictures loaded once per (file, size) for one SDL renderer. A file that cannot be read is reported
// once and then drawn as nothing, so a missing picture never stops a screen.
//
// On SDL's software renderer every scaled copy is a slow, unfiltered stretch, so there the cache
// also keeps each picture's pixels and hands out copies made once at the size they are drawn
// (smoothly filtered) for as long as they keep being drawn at that size.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const Sprite& sprite);
    std::size_t Count() const { return textures.size(); }
    void Clear();
    // Counts the Clear() calls: textures handed out before one may be gone, and their addresses
    // taken by other pictures.
    std::size_t Generation() const { return generation; }

    // The part `source` of a picture from Get, resized to w x h; null when no copy is kept (the
    // renderer then lets SDL scale).
    SDL_Texture* Resized(SDL_Texture* picture, const SDL_Rect& source, int w, int h, std::uint64_t frame);
    // Forgets resized copies not drawn since `frame`.
    void DropResizedBefore(std::uint64_t frame);
    std::size_t ResizedCount() const { return resized.size(); }

private:
    struct ResizedCopy {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    using ResizeKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;

    SDL_Renderer* renderer;
    bool keepPixels = false;
    std::size_t generation = 0;
    std::map<std::tuple<std::string, int, int>, TexturePtr> textures;
    std::map<SDL_Texture*, SurfacePtr> pixels;
    std::map<ResizeKey, ResizedCopy> resized;
    std::set<std::string> reportedMissing;
};

} // namespace engine
