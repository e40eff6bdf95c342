#include "game/board/SeededBoardRandom.h"

float SeededBoardRandom::Value() {
    // 24 bits fill a float's mantissa exactly, so every value is reachable and none rounds up to 1.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

int SeededBoardRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>((static_cast<uint64_t>(generator()) * span) >> 32);
}
