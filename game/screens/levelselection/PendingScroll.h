#pragma once
// Scrolls the scroll view on its object to an offset once a list just built has been laid out:
// the content's size is known only at the next frame's layout, and a scroll view keeps its
// offset within that size.

#include "engine/core/Component.h"

#include <cstdint>

class PendingScroll : public engine::ComponentBase<PendingScroll> {
public:
    // The vertical offset from the top, applied at the next frame's update.
    void ScrollTo(float offsetY);
    void Update() override;

private:
    bool pending = false;
    float target = 0;
    std::int64_t askedInFrame = 0;
};
