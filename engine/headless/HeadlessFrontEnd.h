#pragma once

#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/FrontEnd.h"

#include <memory>

namespace engine {

// The front end without a window, for tests, automation scripts and benchmarks: frames are
// stepped with a chosen delta (options.headlessDeltaSeconds by default), input is injected, and
// the scene is drawn by the software renderer onto a 1080 x 1920 surface, every frame when
// options.drawEveryFrame and otherwise only for screenshots. SDL's video and audio drivers are
// set to "dummy" unless the environment names others, so nothing opens on the desktop and sound
// plays into nothing.
class HeadlessFrontEnd : public FrontEnd {
public:
    HeadlessFrontEnd(World& world, const FrontEndOptions& options = {});

    Renderer* renderer() override { return canvas->renderer2D(); }
    bool isHeadless() const override { return true; }
    // The canvas as last drawn, for looking at single pixels.
    const SoftwareCanvas& pixels() const { return *canvas; }

protected:
    float OwnDeltaSeconds() override { return delta; }
    bool DrawsThisFrame() const override { return drawEveryFrame; }

private:
    std::unique_ptr<SoftwareCanvas> canvas;
    float delta;
    bool drawEveryFrame;
};

std::unique_ptr<FrontEnd> CreateHeadlessFrontEnd(World& world, const FrontEndOptions& options = {});

} // namespace engine
