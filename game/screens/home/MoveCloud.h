#pragma once

#include "engine/core/Component.h"

// Drifts its cloud to the right, easing towards x = 800 by `speed` of the remaining way per
// second, and removes it once it has left the view (x 600 or more).
class MoveCloud : public engine::ComponentBase<MoveCloud> {
public:
    static constexpr float TARGET_X = 800;
    static constexpr float GONE_X = 600;

    float speed = 0.05f;

    void Update() override;
};
