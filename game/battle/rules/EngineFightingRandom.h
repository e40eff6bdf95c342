#pragma once

#include "game/battle/rules/FightingRandom.h"

// The engine's one generator, the fighting rules' default.
class EngineFightingRandom : public FightingRandom {
public:
    float Range(float min, float max) override;
    int Range(int minInclusive, int maxExclusive) override;

    static EngineFightingRandom& Shared();
};
