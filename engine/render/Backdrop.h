#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <vector>

namespace engine {

// The picture of what a frame's first commands drew over the whole target: the settled back of a
// screen (its background, frames, a board's tiles) that the software renderer would otherwise
// blend again, command by command, wherever it draws everything anew. A later frame whose first
// commands draw alike (FrameDamage) copies that picture back instead and draws only the commands
// above it, and, where its first commands differ (Stale()), everything.
//
// The picture holds the textures' pixels, not the textures: it is kept for fewer frames than the
// renderer keeps a texture that is no longer drawn, so no texture it shows can be freed and its
// address given to another picture that would then compare as the same drawing.
class Backdrop {
public:
    // The picture is kept this many frames at most.
    static constexpr std::uint64_t KEEP_FRAMES = 90;

    // `renderer` draws onto a CANVAS_WIDTH x CANVAS_HEIGHT software surface.
    explicit Backdrop(SDL_Renderer* renderer);

    // Whether this frame can start from the picture: it stands for commands[0, Size()), which
    // draw alike but for Stale(), a small part of the target. Sets Size() and Stale().
    bool Fits(const std::vector<DrawCommand>& commands, Color clear, std::size_t textureGeneration,
              std::uint64_t frame, const SDL_Rect& target);
    std::size_t Size() const { return kept.size(); }
    const std::vector<SDL_Rect>& Stale() const { return stale; }
    // Copies the picture onto the target's `area`.
    void Restore(const SDL_Rect& area);

    // Keeps the target (which shows the clear colour and commands[0, count) and nothing else) as
    // the picture of those commands.
    void Take(const std::vector<DrawCommand>& commands, std::size_t count, Color clear,
              std::size_t textureGeneration, std::uint64_t frame);
    void Drop() { kept.clear(); }

    // How many of a frame's first commands are worth a picture: those before the commands that
    // changed since the frame before cover more than a small share of the target (what moves is
    // mostly drawn above what stands still). 0 when too few.
    static std::size_t SettledCount(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& after, const SDL_Rect& target);

private:
    SDL_Renderer* renderer;
    TexturePtr picture;
    std::vector<DrawCommand> kept;
    Color clear;
    std::size_t textureGeneration = 0;
    std::uint64_t takenAt = 0;
    std::vector<SDL_Rect> stale;
};

} // namespace engine
