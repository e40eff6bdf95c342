#pragma once

#include "game/board/DotPosition.h"
#include "game/board/DotType.h"

class DotPrefab;

// One cell's content. The board hands out copies, so a changed copy changes nothing until it is
// stored back with SetDot.
struct Dot {
    DotType Type = DotType::None;
    DotPosition Position;        // the cell the record was last stored in
    DotPrefab* Prefab = nullptr; // not owned; none while a board is generated off screen
    bool HasToExplode = false;   // flagged by an explosion, returned by the next match search
};
