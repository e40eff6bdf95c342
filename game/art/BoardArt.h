#pragma once
// The board's pictures: each normal dot on a soft round plate, the four special dots, and the
// removal and explosion effects, all from the game's own art.
//
//   BoardTemplates templates = BoardArt::MakeTemplates(7, 7);   // keep it alive with the board
//   templates.ApplyTo(boardView);
//   boardView.Init(container, {{DotType::Hero1, BoardArt::DotSprite("twemoji/1f426")}, ...});

#include "engine/render/Sprite.h"
#include "game/board/view/BoardTemplates.h"

#include <string_view>

namespace BoardArt {

// Canvas pixels of one board cell on the battle screen.
inline constexpr float CELL_PIXELS = 128;

// The picture of a dot as the board draws it (rasterised at the piece's size on screen).
engine::Sprite DotSprite(std::string_view reference);
BoardTemplates::Pictures Pictures();
BoardTemplates MakeTemplates(int rows, int columns);

} // namespace BoardArt
