#pragma once

#include <functional>

// The part of a dot's on-screen piece that the rules see: whether the player pressed it last, and
// what a press does. The engine piece derives from it; the board lab and the tests use it as it is.
class DotPrefab {
public:
    virtual ~DotPrefab() = default;

    bool IsSelected = false;
    // Run on a press; the piece does nothing else on a press.
    std::function<void()> onPointerDownCallback;

    void OnPointerDown() {
        if (onPointerDownCallback) {
            onPointerDownCallback();
        }
    }
};
