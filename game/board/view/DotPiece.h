#pragma once

#include "engine/ui/Widget.h"
#include "game/board/DotPrefab.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

// The on-screen piece of one dot: an engine component on the piece's object. It catches the
// pointer over its whole rectangle, so the board view finds the piece a press lands on with the
// canvas' hit test (and a panel drawn over the board takes the press instead).
class DotPiece : public engine::ComponentBase<DotPiece, engine::Widget>, public DotPrefab {
public:
    bool CatchesPointer() const override { return true; }
    // The sprite renderer that shows the dot's picture, on the piece's own object; null when the
    // template has none.
    engine::SpriteRenderer* Image() const;
};
