#include "engine/core/Random.h"

namespace engine {

void Random::Seed(std::uint32_t seed) {
    currentSeed = seed;
    generator.seed(seed);
}

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(generator()); }

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable and steps are even.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely for spans that do not divide 2^32.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
