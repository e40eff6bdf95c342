#pragma once
// In-place shuffle driven by the engine's generator, so a seeded run deals the same line-ups.

#include "engine/core/Random.h"

#include <cstddef>
#include <utility>

namespace Halvane::Utils {

// For each position i from the first to the next-to-last, swaps it with a position drawn
// uniformly from i to the last (both included): every order is equally likely.
template <class List> void Shuffle(List& list) {
    const std::size_t count = list.size();
    if (count < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const auto j =
            static_cast<std::size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(count)));
        using std::swap;
        swap(list[i], list[j]);
    }
}

} // namespace Halvane::Utils
