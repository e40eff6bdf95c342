#pragma once

#include "game/board/DotPosition.h"

// One run, or one flagged cell when start equals end. Equal rows make a horizontal entry (a single
// cell counts as horizontal); otherwise both ends share a column.
struct DotsMatchedPosition {
    DotPosition StartingMatchPosition;
    DotPosition EndingMatchPosition;

    bool IsHorizontal() const { return StartingMatchPosition.Row == EndingMatchPosition.Row; }
    int Length() const {
        return IsHorizontal() ? EndingMatchPosition.Column - StartingMatchPosition.Column + 1
                              : EndingMatchPosition.Row - StartingMatchPosition.Row + 1;
    }
    bool operator==(const DotsMatchedPosition&) const = default;
};
