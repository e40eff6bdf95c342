#pragma once

#include <optional>

#include "game/board/Dot.h"

// The two dots of a move, copied before the move: after the swap, SelectedDot.Position is the cell
// where the destination dot now lies and DestinationDot.Position the cell of the selected dot.
struct DotsToSwap {
    std::optional<Dot> SelectedDot;
    std::optional<Dot> DestinationDot;

    bool IsComplete() const { return SelectedDot.has_value() && DestinationDot.has_value(); }
};
