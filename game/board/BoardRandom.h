#pragma once

// The random numbers the board draws. The game binds it to the engine's generator, so a seeded match
// replays; the lab and the tests use SeededBoardRandom or a scripted fake.
class BoardRandom {
public:
    virtual ~BoardRandom() = default;
    // Uniform in [0, 1].
    virtual float Value() = 0;
    // Uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
