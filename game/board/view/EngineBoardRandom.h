#pragma once

#include "engine/core/Random.h"
#include "game/board/BoardRandom.h"

// The board's draws from the engine's one generator, so a match seeded with --seed replays.
class EngineBoardRandom : public BoardRandom {
public:
    float Value() override { return engine::Random::Value(); }
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
};
