#pragma once
// The board the card screens (catalog, team, bench) lay their cards on: a dark rounded panel with
// a grid of cards inside that scrolls when it outgrows the panel.

#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Object;
} // namespace engine

namespace CardScreenLook {

struct Board {
    engine::Vec2 size;
    engine::Vec2 cellSize;
    float spacing = 24;
    int columns = 1;
};
// The board as the last child of `parent` (named "imgBoard", of the board's size, so a layout
// places it), with a scroll view `scrollName` inside; answers the grid's content `contentName`.
engine::Object* AddCardBoard(engine::Object* parent, const Board& board, const std::string& scrollName,
                             const std::string& contentName);

// The kit's sheet lets the home screen's backgrounds show faintly through; under rows of cards
// that reads as a ghost title, so the card screens draw it solid.
void MakeSheetOpaque(engine::Object* panel);

// Makes the frame's column take the room from `top` to `bottom` (canvas units) across `width`.
void FitColumn(engine::Object* column, float width, float top, float bottom);

} // namespace CardScreenLook
