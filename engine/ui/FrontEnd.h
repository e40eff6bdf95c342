#pragma once

#include "engine/render/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/ui/Stage.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class World;

// Settings of either front end. Fields that only one of them uses say so.
struct FrontEndOptions {
    // Window (engine/sdl): size in window pixels, resizable; the canvas is letterboxed into it.
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Halvane Heroes";
    bool fullScreen = false;
    // Window (engine/sdl): where the window's position and size are kept between starts; empty:
    // nothing is kept and the window opens centred at windowWidth x windowHeight.
    std::string windowPlacementFile;
    // Window (engine/sdl): the pointer is a finger on a touch screen, so Application's cursor
    // setting may hide it. With a mouse the pointer always shows: a hidden one is clicked blind.
    bool touchScreen = false;
    // Frame pacing (engine/sdl). Negative keeps what the game set with Time::SetTargetFrameRate /
    // Time::SetVSyncCount; the game may change both at any time and the window follows.
    int targetFrameRate = -1;
    int vSyncCount = -1;
    // Where F12 screenshots go (engine/sdl); empty: the working folder.
    std::string screenshotFolder;
    // Window (engine/sdl): logs the frame rate and each frame's work and CPU time every so many
    // seconds; 0 or less: never, unless the environment's HALVANE_FRAME_STATS gives the seconds.
    double frameStatsSeconds = 0;
    // Headless (engine/headless): the delta of Frame() without an argument, and whether every
    // frame is drawn (otherwise only screenshots draw, which keeps long scripted runs fast).
    float headlessDeltaSeconds = 1.0f / 60;
    bool drawEveryFrame = false;
};

// What the game's main() drives: one frame at a time of the scene in `world`, with the player's
// input (the window) or injected input (headless, scripts). Both front ends draw through the
// same Renderer onto the 1080 x 1920 canvas.
//
//   engine::World world;
//   engine::FrontEndOptions options;
//   std::unique_ptr<engine::FrontEnd> frontEnd = wantHeadless
//       ? engine::CreateHeadlessFrontEnd(world, options)    // engine/headless/HeadlessFrontEnd.h
//       : engine::CreateSdlFrontEnd(world, options);        // engine/sdl/SdlFrontEnd.h
//   if (!frontEnd)
//       return 1;                                           // why is logged (no display, ...)
//   BuildTheGame(world);                                    // objects and components
//   frontEnd->Run();                                        // until Application::Quit or the window closes
//   return engine::Application::exitCode();
//
// With an automation script (engine/headless/ScriptRunner.h), on either front end:
//   engine::ScriptRunner script = ...;
//   frontEnd->Run([&] { return script.Step(*frontEnd); });  // false ends the loop
//   return script.exitCode();
//
// A frame: the front end's input (window events) and then the injected input become Input;
// then Stage::Frame (time, jobs, layout, widget events, updates, routines, tweens, destroys),
// drawing and presenting, and (window) waiting for the next frame's turn.
class FrontEnd {
public:
    explicit FrontEnd(World& world);
    virtual ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // One frame with the front end's own delta: measured (window) or fixed (headless).
    void Frame();
    // One frame with this delta in real seconds (clamped to 0..1).
    void Frame(float deltaSeconds);
    // Frames until a quit is asked or `beforeEachFrame` answers false; answers the number of frames.
    long Run(const std::function<bool()>& beforeEachFrame = {});

    // Input for the next frame, after whatever the player does in it. Canvas units (origin at the
    // centre, y up) or canvas pixels (origin bottom-left, y up).
    void InjectPointerDown(Vec2 canvasPosition);
    void InjectPointerUp(Vec2 canvasPosition);
    void InjectPointerMove(Vec2 canvasPosition);
    static Vec2 PixelsToCanvas(Vec2 pixels) {
        return {pixels.x - CANVAS_WIDTH / 2.0f, pixels.y - CANVAS_HEIGHT / 2.0f};
    }
    void InjectKey(Key key);
    void InjectText(const std::string& utf8);

    // Draws the scene as it is now and saves the 1080 x 1920 canvas as a PNG; false (logged) when
    // it could not be written.
    bool Screenshot(const std::string& path);

    bool quitRequested() const;
    // Closes the front end as if the window had been closed.
    void RequestQuit() { closing = true; }

    World& world() { return stage.world(); }
    Stage& scene() { return stage; }
    // Null when the front end could not make one (then nothing is drawn).
    virtual Renderer* renderer() = 0;
    virtual bool isHeadless() const = 0;
    long frameCount() const { return frames; }

protected:
    // The window's events of this frame into Input (nothing headless).
    virtual void PollInput() {}
    virtual float OwnDeltaSeconds() = 0;
    virtual bool DrawsThisFrame() const { return true; }
    // After drawing: show the canvas, then wait for the frame's turn.
    virtual void Present() {}

private:
    struct Injected {
        enum Kind { Down, Up, Move, KeyDown, Text } kind;
        Vec2 position;
        Key key = Key::Escape;
        std::string text;
    };
    void ApplyInjected();

    Stage stage;
    std::vector<Injected> injected;
    bool closing = false;
    long frames = 0;
};

} // namespace engine
