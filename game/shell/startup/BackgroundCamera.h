#pragma once
// The camera the start-up leaves behind every scene camera: it draws nothing and clears to solid
// black, so whatever the canvas leaves uncovered (the letterbox bars included) is black. The front
// ends clear to black each frame; this component records the settings for whoever draws cameras.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class BackgroundCamera : public engine::ComponentBase<BackgroundCamera> {
public:
    static constexpr const char* OBJECT_NAME = "BackgroundCamera";

    engine::Color clearColor = engine::Color::Black();
    int cullingMask = 0;
    bool orthographic = true;
    float orthographicSize = 5.4f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 100.0f;
    // Drawn before every scene camera.
    float depth = -1.0f;
    bool forwardRendering = true;
    bool useOcclusionCulling = false;
    bool allowHDR = false;
    bool allowMSAA = false;
};
