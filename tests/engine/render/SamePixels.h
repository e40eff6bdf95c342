#pragma once
// Whether two software canvases show the same pixels, for tests that draw one frame two ways.

#include "engine/render/SoftwareCanvas.h"

#include <cstring>

namespace rendertest {

inline bool SamePixels(const engine::SoftwareCanvas& a, const engine::SoftwareCanvas& b) {
    const SDL_Surface* pa = a.surface();
    const SDL_Surface* pb = b.surface();
    if (!pa || !pb || pa->w != pb->w || pa->h != pb->h)
        return false;
    for (int y = 0; y < pa->h; ++y) {
        if (std::memcmp(static_cast<const char*>(pa->pixels) + y * pa->pitch,
                        static_cast<const char*>(pb->pixels) + y * pb->pitch, std::size_t(pa->w) * 4) != 0)
            return false;
    }
    return true;
}

} // namespace rendertest
