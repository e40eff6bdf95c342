#pragma once

#include "engine/core/Component.h"

// Destroys its object once it has been active for `seconds` of game time: the board's effect
// objects remove themselves when their animation is over.
class TimedRemoval : public engine::ComponentBase<TimedRemoval> {
public:
    explicit TimedRemoval(float seconds = 0.4f) : seconds(seconds) {}

    float seconds;

    void Update() override;

private:
    float elapsed = 0;
};
