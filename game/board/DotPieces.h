#pragma once

#include "game/board/Dot.h"
#include "game/board/DotPosition.h"
#include "game/board/DotType.h"

class DotPrefab;

// What the board rules need from whoever shows the board: pieces made, moved and destroyed at the
// moments the model changes. A board generated off screen, the board lab and the rule tests pass none.
class DotPieces {
public:
    virtual ~DotPieces() = default;

    // A piece for a dot of that type (a colour's picture or a special kind's template) shown at once
    // at its cell.
    virtual DotPrefab* MakePiece(DotType type, DotPosition cell) = 0;
    // A new piece for a dot that falls from one cell to another; `dot` still carries its old piece,
    // whose picture a special dot keeps.
    virtual DotPrefab* MakeFallingPiece(const Dot& dot, DotPosition from, DotPosition to) = 0;
    // A new piece for a new dot entering one cell above the top row and falling to its cell.
    virtual DotPrefab* MakeEnteringPiece(DotType type, DotPosition to) = 0;
    // Destroys a piece the board no longer uses; a piece already gone is ignored.
    virtual void DestroyPiece(DotPrefab* piece) = 0;
};
