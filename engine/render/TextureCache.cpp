/*
 * Loads pictures into SDL textures and remembers them by path and size, failures included. Get is
 * the way in; on a software renderer it also stores each picture's pixels under the texture's
 * address, and Resized later looks them up by that address to make scaled copies. Each use stamps
 * a copy with the caller's frame number, and DropResizedBefore removes those whose stamp has grown
 * old. Textures stay owned by the cache, so callers must not destroy them.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine {
namespace {

bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

SurfacePtr Load(const Sprite& sprite) {
    // Only an SVG with a size asked for takes this path; other files load at their own size
    // whatever the sprite says. The sized loader leaves the stream open, so it is closed here.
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
    SDL_RendererInfo info;
    keepPixels =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// All three maps go together: `pixels` and `resized` are keyed by texture address, and a new
// texture at an old address would otherwise find another picture's data. `reportedMissing` stays,
// so a file tried again after this is not reported twice.
void TextureCache::Clear() {
    ++generation;
    resized.clear();
    pixels.clear();
    textures.clear();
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
    if (texture && keepPixels) {
        // Resizing works on one 32-bit layout.
        SurfacePtr argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (argb)
            pixels[texture.get()] = std::move(argb);
    }
    if (!texture) {
        if (reportedMissing.insert(sprite.path).second)
            LogWarning("picture " + sprite.path + " could not be loaded (" + IMG_GetError() +
                       "); it is drawn as nothing");
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A failed load is stored as null too, so the file is not read again on every frame; Clear
    // makes it be tried anew.
    return textures.emplace(key, std::move(texture)).first->second.get();
}

SDL_Texture* TextureCache::Resized(SDL_Texture* picture, const SDL_Rect& source, int w, int h,
                                   std::uint64_t frame) {
    auto kept = pixels.find(picture);
    if (kept == pixels.end() || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return nullptr;
    ResizeKey key{picture, source.x, source.y, source.w, source.h, w, h};
    auto it = resized.find(key);
    if (it == resized.end()) {
        ResizedCopy copy;
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect from = source;
        if (target && SDL_SoftStretchLinear(kept->second.get(), &from, target.get(), nullptr) == 0) {
            copy.texture.reset(SDL_CreateTextureFromSurface(renderer, target.get()));
            if (copy.texture)
                SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
        }
        // A failed copy is kept as null as well, which saves repeating the attempt each frame
        // while it is still asked for.
        it = resized.emplace(key, std::move(copy)).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture.get();
}

void TextureCache::DropResizedBefore(std::uint64_t frame) {
    // Copies stamped with `frame` itself stay: for frame 10, a stamp of 9 goes and 10 is kept.
    std::erase_if(resized, [&](const auto& entry) { return entry.second.lastUsed < frame; });
}

} // namespace engine
