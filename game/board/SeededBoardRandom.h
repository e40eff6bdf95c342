#pragma once

#include <cstdint>
#include <random>

#include "game/board/BoardRandom.h"

// A generator that gives the same numbers for the same seed on every platform (the standard
// distributions may differ between libraries, so the mapping to ranges is our own).
class SeededBoardRandom : public BoardRandom {
public:
    explicit SeededBoardRandom(uint32_t seed) : generator(seed) {}

    float Value() override;
    int Range(int minInclusive, int maxExclusive) override;

private:
    std::mt19937 generator;
};
