#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine {

// Pictures loaded once per (file, size) for one SDL renderer. A file that cannot be read is reported
// once and then drawn as nothing, so a missing picture never stops a screen.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const Sprite& sprite);
    std::size_t Count() const { return textures.size(); }
    void Clear() { textures.clear(); }

private:
    SDL_Renderer* renderer;
    std::map<std::tuple<std::string, int, int>, TexturePtr> textures;
    std::set<std::string> reportedMissing;
};

} // namespace engine
