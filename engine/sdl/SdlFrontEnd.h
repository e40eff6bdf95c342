#pragma once

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/FrameStats.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/ui/FrontEnd.h"

#include <memory>

namespace engine {

// The real window: 540 x 960 by default, resizable, with the 1080 x 1920 canvas letterboxed into
// it. The left mouse button is the finger, Esc (and a device back button) the back key, F11
// toggles full screen and F12 saves a screenshot of the canvas into options.screenshotFolder
// (the working folder when empty), logging its path. Frames follow Time::targetFrameRate() and
// Time::vSyncCount() as the game sets them (or the options' values when given): with v-sync the
// display paces the frames (a count of 2 also waits for every other blank's worth of time),
// otherwise the front end sleeps out each frame's share of a second. With
// options.frameStatsSeconds (or HALVANE_FRAME_STATS=SECONDS in the environment) it logs how fast
// it runs (engine/sdl/FrameStats.h). With options.windowPlacementFile the window opens where it
// was left (engine/sdl/WindowPlacement.h).
class SdlFrontEnd : public FrontEnd {
public:
    // Use CreateSdlFrontEnd, which answers null when there is no display.
    SdlFrontEnd(World& world, const FrontEndOptions& options);
    ~SdlFrontEnd() override;

    bool ok() const { return canvasTexture && (canvasRenderer || softwareCanvas); }
    Renderer* renderer() override {
        return softwareCanvas ? softwareCanvas->renderer2D() : canvasRenderer.get();
    }
    // Whether the canvas is drawn in software and uploaded (a GL without a GPU behind it).
    bool drawsInSoftware() const { return softwareCanvas != nullptr; }
    bool isHeadless() const override { return false; }
    const Letterbox& letterbox() const { return box; }
    // How many frames reached the window (a still software canvas is not shown again).
    int presentedFrames() const { return presented; }
    // F12's screenshot, by name; answers the path or empty.
    std::string SaveScreenshot();

protected:
    void PollInput() override;
    float OwnDeltaSeconds() override { return pacer.Tick(); }
    void Present() override;

private:
    void HandleKey(int sdlKey);
    Vec2 ToCanvas(int windowX, int windowY) const;
    void ApplyPacing();
    // The window's normal (not full-screen, not maximised) place, kept for the next start.
    void NotePlacement();
    void KeepPlacement() const;

    FrontEndOptions settings;
    bool ownsVideo = false;
    WindowPtr window;
    RendererPtr sdl;
    TexturePtr canvasTexture;
    std::unique_ptr<Renderer> canvasRenderer;
    std::unique_ptr<SoftwareCanvas> softwareCanvas;
    Letterbox box;
    FramePacer pacer;
    FrameStats stats;
    int appliedVSync = -1;
    bool cursorShown = true;
    WindowPlacement placement;
    bool placementKnown = false;
    // Set when the window's picture may be stale (first frame, exposed, resized, device reset);
    // the software canvas then shows itself again even if no pixel of it changed.
    bool windowNeedsPicture = true;
    Letterbox presentedBox;
    int presented = 0;
};

// Null (with the reason logged) when SDL's video cannot start or no window can be made.
std::unique_ptr<FrontEnd> CreateSdlFrontEnd(World& world, const FrontEndOptions& options = {});

} // namespace engine
