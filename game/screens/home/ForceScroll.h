#pragma once

#include "engine/core/Component.h"

namespace engine {
class ScrollView;
} // namespace engine

// Brings its scroll view back to the top each time it is shown.
class ForceScroll : public engine::ComponentBase<ForceScroll> {
public:
    engine::ScrollView* scrollview = nullptr;

    void OnEnable() override;
};
