#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one engine generator. Seed it (--seed) to replay a match or make a test deterministic.
// Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);
    static std::uint32_t seed() { return currentSeed; }

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [min, max); answers min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);

private:
    static std::uint32_t Next();
    static inline std::uint32_t currentSeed = 5489u;
    static inline std::mt19937 generator{5489u};
};

} // namespace engine
