#include "engine/render/Backdrop.h"

#include "engine/render/FrameDamage.h"
#include "engine/render/Geometry.h"

namespace engine {
namespace {

// A picture standing for fewer commands saves less than it costs to keep.
constexpr std::size_t MIN_COMMANDS = 16;
// Changed commands (their bounds, summed) beyond this share of the target end the settled part.
constexpr double SETTLED_CHANGE_SHARE = 0.15;
// Beyond this share of stale target the picture saves too little: the frame draws as it would
// without one.
constexpr double STALE_SHARE_LIMIT = 0.25;
// Few differences are looked for: a frame that differs more is not the picture's.
constexpr int MAX_EDITS = 64;

double Area(const SDL_Rect& r) {
    return double(r.w) * double(r.h);
}

} // namespace

Backdrop::Backdrop(SDL_Renderer* renderer) : renderer(renderer) {}

bool Backdrop::Fits(const std::vector<DrawCommand>& commands, Color clearColor, std::size_t generation,
                    std::uint64_t frame, const SDL_Rect& target) {
    if (kept.empty() || !picture || commands.size() < kept.size() || !(clearColor == clear) ||
        generation != textureGeneration || frame > takenAt + KEEP_FRAMES) {
        kept.clear();
        return false;
    }
    const std::vector<DrawCommand> first(commands.begin(), commands.begin() + std::ptrdiff_t(kept.size()));
    stale = FrameDamage(kept, first, target, MAX_EDITS);
    double staleArea = 0;
    for (const SDL_Rect& r : stale)
        staleArea += Area(r);
    return staleArea <= STALE_SHARE_LIMIT * Area(target);
}

void Backdrop::Restore(const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer, &area);
    SDL_RenderCopy(renderer, picture.get(), &area, &area);
}

void Backdrop::Take(const std::vector<DrawCommand>& commands, std::size_t count, Color clearColor,
                    std::size_t generation, std::uint64_t frame) {
    kept.clear();
    if (!picture) {
        picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        CANVAS_WIDTH, CANVAS_HEIGHT));
        if (!picture)
            return;
        // A plain copy: the picture replaces the pixels under it.
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture.get(), nullptr, &pixels, &pitch) != 0)
        return;
    SDL_RenderSetClipRect(renderer, nullptr);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(picture.get());
    if (!read)
        return;
    kept.assign(commands.begin(), commands.begin() + std::ptrdiff_t(count));
    clear = clearColor;
    textureGeneration = generation;
    takenAt = frame;
}

std::size_t Backdrop::SettledCount(const std::vector<DrawCommand>& before,
                                   const std::vector<DrawCommand>& after, const SDL_Rect& target) {
    const std::vector<bool> changed = ChangedCommands(before, after);
    const double budget = SETTLED_CHANGE_SHARE * Area(target);
    double changedArea = 0;
    std::size_t count = 0;
    while (count < after.size()) {
        if (changed[count]) {
            SDL_Rect inside;
            if (SDL_IntersectRect(&after[count].bounds, &target, &inside))
                changedArea += Area(inside);
            if (changedArea > budget)
                break;
        }
        ++count;
    }
    return count >= MIN_COMMANDS ? count : 0;
}

} // namespace engine
