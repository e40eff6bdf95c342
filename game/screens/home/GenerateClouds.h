#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <vector>

// Sends decorative clouds across its object while it is active: every few seconds a copy of a
// randomly drawn template (each carries a MoveCloud) starts at the left at a random height and
// speed. Not driven by any controller. A missing template drawn ends the stream until the
// component is enabled again; disabling it clears the clouds on their way.
class GenerateClouds : public engine::ComponentBase<GenerateClouds> {
public:
    static constexpr float START_X = -400;
    static constexpr float MIN_Y = -70;
    static constexpr float MAX_Y = 475;

    std::vector<engine::Object*> clouds;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CreateCloud(int seconds);
};
