#pragma once
// The automation scripts' `swipe ROW COL DIR` on the battle board: where the finger presses (the
// centre of the dot's piece on the canvas) and where it lets go (one cell further that way), so
// the script plays the board's own press and the match controller's own swipe reading.
//
//   hooks.swipeGesture = BoardSwipeGesture;

#include "engine/headless/ScriptRunner.h"

engine::SwipeGesture BoardSwipeGesture(int row, int column, engine::SwipeDirection direction);
