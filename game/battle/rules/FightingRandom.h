#pragma once
// The random numbers the fighting rules draw: the critical-hit roll and the enemy's strength.
// The game binds it to the engine's generator (seeded with --seed, so a match replays); tests
// give a scripted fake to hit exact edges such as a roll of exactly 0.

class FightingRandom {
public:
    virtual ~FightingRandom() = default;
    // Uniform in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // Uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
