/*
 * Forwards the fighting rules' draws to the engine's generator; it holds no state, so one
 * instance, built on the first call to Shared, is enough.
 */
#include "game/battle/rules/EngineFightingRandom.h"

#include "engine/core/Random.h"

float EngineFightingRandom::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

int EngineFightingRandom::Range(int minInclusive, int maxExclusive) {
    return engine::Random::Range(minInclusive, maxExclusive);
}

EngineFightingRandom& EngineFightingRandom::Shared() {
    static EngineFightingRandom random;
    return random;
}
