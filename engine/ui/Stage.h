#pragma once

#include "engine/ui/EventSystem.h"

namespace engine {

class Renderer;
class World;

// One frame of a game whose scene is a user interface, in the order every front end uses:
// time, posted jobs, layout, pointer and keyboard events to widgets, component updates,
// routines, tweens, deferred destroys, then (when given a renderer) layout and drawing of what
// is left. The front end fills Input before calling Frame.
class Stage {
public:
    explicit Stage(World& world) : scene(world) {}

    void Frame(float unscaledDeltaSeconds, Renderer* renderer);
    // Lays out and draws the scene as it is now, without advancing anything.
    void Draw(Renderer& renderer);

    World& world() { return scene; }
    EventSystem& events() { return eventSystem; }

private:
    World& scene;
    EventSystem eventSystem;
};

} // namespace engine
