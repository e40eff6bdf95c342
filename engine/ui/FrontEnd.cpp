/*
 * Drives the frame loop on top of what a concrete front end supplies. Each frame opens the input,
 * polls the device, adds the injected events, runs the stage and presents, in that order. Injected
 * events wait in a queue until the next frame applies them.
 */
#include "engine/ui/FrontEnd.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Application.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrontEnd::FrontEnd(World& world) : stage(world) {
    Input::Reset();
    // This state is static: a quit asked of an earlier front end would otherwise stop this one's
    // Run before its first frame.
    Application::Reset();
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::Frame() {
    Frame(OwnDeltaSeconds());
}

void FrontEnd::Frame(float deltaSeconds) {
    // NaN would pass through clamp, since its comparisons are all false. Infinity becomes 0 here
    // too, while a finite stall of 5 s is cut to 1 s.
    if (!std::isfinite(deltaSeconds))
        deltaSeconds = 0;
    deltaSeconds = std::clamp(deltaSeconds, 0.0f, 1.0f);
    Input::BeginFrame();
    PollInput();
    ApplyInjected();
    // A frame that is not drawn still hands the stage its time, with null for the renderer.
    stage.Frame(deltaSeconds, DrawsThisFrame() ? renderer() : nullptr);
    Present();
    ++frames;
}

long FrontEnd::Run(const std::function<bool()>& beforeEachFrame) {
    long ran = 0;
    while (!quitRequested()) {
        // Answering false ends the run before the frame, which is then not counted; a quit asked
        // during a frame lets that frame finish.
        if (beforeEachFrame && !beforeEachFrame())
            break;
        Frame();
        ++ran;
    }
    return ran;
}

void FrontEnd::InjectPointerDown(Vec2 p) {
    // Key::Escape only fills the field here, as ApplyInjected reads the key for KeyDown alone.
    injected.push_back({Injected::Down, p, Key::Escape, {}});
}
void FrontEnd::InjectPointerUp(Vec2 p) {
    injected.push_back({Injected::Up, p, Key::Escape, {}});
}
void FrontEnd::InjectPointerMove(Vec2 p) {
    injected.push_back({Injected::Move, p, Key::Escape, {}});
}
void FrontEnd::InjectKey(Key key) {
    injected.push_back({Injected::KeyDown, {}, key, {}});
}
void FrontEnd::InjectText(const std::string& utf8) {
    injected.push_back({Injected::Text, {}, Key::Escape, utf8});
}

void FrontEnd::ApplyInjected() {
    for (const Injected& e : injected) {
        switch (e.kind) {
        case Injected::Down:
            Input::PointerPressed(e.position);
            break;
        case Injected::Up:
            Input::PointerReleased(e.position);
            break;
        case Injected::Move:
            Input::PointerMoved(e.position);
            break;
        case Injected::KeyDown:
            Input::KeyPressed(e.key);
            break;
        case Injected::Text:
            Input::TextTyped(e.text);
            break;
        }
    }
    injected.clear();
}

bool FrontEnd::Screenshot(const std::string& path) {
    Renderer* r = renderer();
    if (!r) {
        LogWarning("screenshot " + path + ": this front end has no renderer");
        return false;
    }
    // Draws the stage anew without advancing time, so the picture does not depend on the last
    // frame having been drawn.
    stage.Draw(*r);
    if (!r->SavePng(path))
        return false;
    Log("screenshot saved to " + path);
    return true;
}

bool FrontEnd::quitRequested() const {
    return closing || Application::quitRequested();
}

} // namespace engine
