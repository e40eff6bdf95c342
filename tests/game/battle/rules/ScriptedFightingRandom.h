#pragma once

#include "game/battle/rules/FightingRandom.h"

#include <deque>
#include <stdexcept>

// Answers the draws it was given, in order, so a test hits exact edges (a roll of exactly 0).
// A draw nobody scripted is a test bug and throws.
class ScriptedFightingRandom : public FightingRandom {
public:
    std::deque<float> floats;
    std::deque<int> ints;

    float Range(float min, float max) override {
        if (floats.empty()) {
            throw std::logic_error("unscripted float draw");
        }
        float value = floats.front();
        floats.pop_front();
        return value;
    }

    int Range(int minInclusive, int maxExclusive) override {
        if (ints.empty()) {
            throw std::logic_error("unscripted int draw");
        }
        int value = ints.front();
        ints.pop_front();
        if (value < minInclusive || value >= maxExclusive) {
            throw std::logic_error("scripted int outside the asked range");
        }
        return value;
    }
};
