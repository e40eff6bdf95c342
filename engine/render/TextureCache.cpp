#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine {
namespace {

bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

SurfacePtr Load(const Sprite& sprite) {
    if (IsSvg(sprite.path) && (sprite.width > 0 || sprite.height > 0)) {
        SDL_RWops* rw = SDL_RWFromFile(sprite.path.c_str(), "rb");
        if (!rw)
            return nullptr;
        SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, sprite.width, sprite.height));
        SDL_RWclose(rw);
        return surface;
    }
    return SurfacePtr(IMG_Load(sprite.path.c_str()));
}

} // namespace

// IMG_Init is idempotent and IMG_Quit is not counted, so the loaders stay up for the process:
// one cache closing must not unload them under another.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer) {
    IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() = default;

SDL_Texture* TextureCache::Get(const Sprite& sprite) {
    if (sprite.Empty() || !renderer)
        return nullptr;
    auto key = std::make_tuple(sprite.path, sprite.width, sprite.height);
    auto it = textures.find(key);
    if (it != textures.end())
        return it->second.get();
    SurfacePtr surface = Load(sprite);
    TexturePtr texture;
    if (surface)
        texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        if (reportedMissing.insert(sprite.path).second)
            LogWarning("picture " + sprite.path + " could not be loaded (" + IMG_GetError() +
                       "); it is drawn as nothing");
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return textures.emplace(key, std::move(texture)).first->second.get();
}

} // namespace engine
