#pragma once
// The "ad not ready" notice's own part: a dark plate behind the notice and the text saying no
// video is ready, shown as soon as it is added.

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Image;
class Label;
} // namespace engine

class AdNotReady : public engine::Component {
public:
    engine::Image* bg = nullptr;
    engine::Label* lblAdNotReady = nullptr;

    // Builds the plate and the label on the notice and shows `text` (the ad-not-ready text when
    // empty).
    static AdNotReady* AddTo(engine::Object* notice, const std::string& text = {});
    void Awake() override { Apply(); }
    void Apply();

private:
    std::string text;
};
