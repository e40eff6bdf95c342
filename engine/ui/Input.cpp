/*
 * Holds one static input state that the front end writes and the game reads. BeginFrame has to run
 * before a frame's events are fed in, because it wipes the one-frame flags, wheel, keys and text.
 */
#include "engine/ui/Input.h"

#include <algorithm>

namespace engine {

Input::State Input::s{};

void Input::BeginFrame() {
    // `held` and the positions are kept, so a long press stays held while `down` lasts one frame.
    s.down = false;
    s.up = false;
    s.wheel = {};
    s.keys.clear();
    s.text.clear();
}

void Input::Reset() {
    s = State{};
}

void Input::PointerMoved(Vec2 canvasPosition) {
    s.position = canvasPosition;
}

void Input::PointerPressed(Vec2 canvasPosition) {
    s.position = canvasPosition;
    s.downPosition = canvasPosition;
    s.held = true;
    s.down = true;
}

void Input::PointerReleased(Vec2 canvasPosition) {
    s.position = canvasPosition;
    s.upPosition = canvasPosition;
    // `down` is left alone, so a press and release within one frame report both.
    s.held = false;
    s.up = true;
}

void Input::Wheel(Vec2 steps) {
    s.wheel = s.wheel + steps;
}

void Input::KeyPressed(Key key) {
    s.keys.push_back(key);
}

void Input::TextTyped(const std::string& utf8) {
    s.text += utf8;
}

bool Input::GetKeyDown(Key key) {
    return std::find(s.keys.begin(), s.keys.end(), key) != s.keys.end();
}

} // namespace engine
