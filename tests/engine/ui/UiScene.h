/*
 * Keeps a world and its stage together for UI tests and turns a finger's gestures into frames.
 * Each gesture helper records one pointer event in the shared input state and then runs one frame,
 * so the stage has handled the event when the helper returns. Widgets are plain objects of the
 * world, and a test may add them before or between gestures.
 */
#pragma once
// A small world with a stage, and helpers that build widgets and play a finger on them.

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Stage.h"

#include <string>

namespace uitest {

class UiScene {
public:
    // Input is reached through static calls and outlives a scene, so a finger left down by one
    // test would still be down in the next.
    UiScene() { engine::Input::Reset(); }
    ~UiScene() { engine::Input::Reset(); }

    engine::World world;
    // Built from `world`, so it must stay declared after it.
    engine::Stage stage{world};

    engine::Object* Panel(const std::string& name, engine::Vec2 size = {1080, 1920},
                          engine::Object* parent = nullptr, bool blocksPointer = true) {
        engine::Object* o = world.CreateObject(name, parent);
        engine::SetSize(o, size);
        o->AddComponent<engine::Image>(engine::Color::Rgb(0x202020))->raycastTarget = blocksPointer;
        return o;
    }

    // A 200 x 100 button at `at`, with a counter of its clicks.
    engine::Button* AddButton(const std::string& name, engine::Vec2 at, int* clicks,
                              engine::Object* parent = nullptr) {
        engine::Object* o = world.CreateObject(name, parent);
        engine::SetSize(o, {200, 100});
        engine::SetPosition(o, at);
        o->AddComponent<engine::Image>(engine::Color::Rgb(0x3366CC));
        auto* button = o->AddComponent<engine::Button>();
        // Only the counter's address is captured: it must outlive the clicks. Null gives a button
        // without a listener.
        if (clicks)
            button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    void Frame() {
        // The stage runs before BeginFrame so that it sees the event just recorded before input
        // moves on to the next frame.
        stage.Frame(1.0f / 60, nullptr);
        engine::Input::BeginFrame();
    }
    void Press(engine::Vec2 at) {
        engine::Input::PointerPressed(at);
        Frame();
    }
    void Release(engine::Vec2 at) {
        engine::Input::PointerReleased(at);
        Frame();
    }
    void Move(engine::Vec2 to) {
        engine::Input::PointerMoved(to);
        Frame();
    }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
};

} // namespace uitest
