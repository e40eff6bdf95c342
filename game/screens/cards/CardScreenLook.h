#pragma once
// The frame of the card screens (catalog, team, bench): a header with a raised back button and a
// title ribbon, and a dark board under a grid of cards that scrolls when it outgrows the board.

#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

namespace CardScreenLook {

struct Header {
    engine::Button* back = nullptr;
    engine::Label* title = nullptr;
};
// The back button at the left and the title ribbon beside it, centred at `centreY`; `width` is the
// room the two share, centred on the canvas.
Header AddHeader(engine::Object* parent, float centreY, float width, const std::string& backName,
                 const std::string& titleName);

// The board of `size` at `centre`, with a scroll view (`scrollName`) whose content (`contentName`,
// answered) lays the cards out in rows of `columns`.
engine::Object* AddCardBoard(engine::Object* parent, engine::Vec2 size, engine::Vec2 centre, engine::Vec2 cellSize,
                             engine::Vec2 spacing, int columns, const std::string& scrollName,
                             const std::string& contentName);

} // namespace CardScreenLook
