#pragma once

#include <cstdint>

// A cell of the board. Row 0 is the top row, column 0 the left column. Positions are values: a move
// makes a new one instead of changing an old one. The constructor takes the row first, like every
// cell index of the board.
struct DotPosition {
    int32_t Column = -1;
    int32_t Row = -1;

    constexpr DotPosition() = default;
    constexpr DotPosition(int32_t row, int32_t column) : Column(column), Row(row) {}

    constexpr bool operator==(const DotPosition&) const = default;
};
