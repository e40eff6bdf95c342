#pragma once

#include "engine/render/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class Key { Escape, Backspace, Delete, Return, Tab, Left, Right, Home, End, F11, F12 };

// What the player did this frame: one pointer (the mouse, or a finger), keys that went down and
// text typed. The front ends fill it before the frame's updates; everything else only reads it.
// Positions are canvas units (origin at the centre, y up).
class Input {
public:
    // Start of a frame: forget what happened in the previous one; the pointer stays where it was.
    static void BeginFrame();
    // Everything back to nothing held, at the centre (tests, a new front end).
    static void Reset();

    // Front-end side.
    static void PointerMoved(Vec2 canvasPosition);
    static void PointerPressed(Vec2 canvasPosition);
    static void PointerReleased(Vec2 canvasPosition);
    static void Wheel(Vec2 steps); // x right, y up (away from the user)
    static void KeyPressed(Key key);
    static void TextTyped(const std::string& utf8);

    // Game side.
    static Vec2 pointerPosition() { return s.position; }
    // The pointer in pixels of the canvas with the origin bottom-left and y up.
    static Vec2 pointerScreenPosition() {
        return {s.position.x + CANVAS_WIDTH / 2.0f, s.position.y + CANVAS_HEIGHT / 2.0f};
    }
    static bool pointerHeld() { return s.held; }
    static bool pointerDownThisFrame() { return s.down; }
    static bool pointerUpThisFrame() { return s.up; }
    // Where the pointer went down and up this frame (a quick tap does both in one frame).
    static Vec2 pointerDownPosition() { return s.downPosition; }
    static Vec2 pointerUpPosition() { return s.upPosition; }
    static Vec2 wheel() { return s.wheel; }
    static bool GetKeyDown(Key key);
    static const std::string& typedText() { return s.text; }

private:
    struct State {
        Vec2 position;
        Vec2 downPosition;
        Vec2 upPosition;
        Vec2 wheel;
        bool held = false;
        bool down = false;
        bool up = false;
        std::vector<Key> keys;
        std::string text;
    };
    // Defined out of line: a nested struct's member initializers are not usable inside its class.
    static State s;
};

} // namespace engine
