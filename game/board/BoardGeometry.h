#pragma once

#include <cstdint>

// Where things stand on the board, in the local units of the board's container: one cell is 1.5
// units, row 0 at the top (y grows upwards), pieces at depth 1.
struct BoardPoint {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const BoardPoint&) const = default;
};

class BoardGeometry {
public:
    static constexpr float CELL_SIZE = 1.5f;
    static constexpr float PIECE_DEPTH = 1.0f;

    BoardGeometry(int32_t rows, int32_t columns) : rows(rows), columns(columns) {}

    static BoardPoint CellPosition(int32_t row, int32_t col) {
        return {CELL_SIZE * static_cast<float>(col), -CELL_SIZE * static_cast<float>(row), PIECE_DEPTH};
    }
    // New dots enter one cell above row 0.
    static BoardPoint EntryPosition(int32_t col) { return CellPosition(-1, col); }
    // The row and column effects span the whole board, so they stand at its centre line whatever
    // its size.
    BoardPoint HorizontalEffectPosition(int32_t row) const {
        return {CenterX(), -CELL_SIZE * static_cast<float>(row), PIECE_DEPTH};
    }
    BoardPoint VerticalEffectPosition(int32_t col) const {
        return {CELL_SIZE * static_cast<float>(col), CenterY(), PIECE_DEPTH};
    }
    float CenterX() const { return CELL_SIZE * static_cast<float>(columns - 1) / 2.0f; }
    float CenterY() const { return -CELL_SIZE * static_cast<float>(rows - 1) / 2.0f; }

private:
    int32_t rows;
    int32_t columns;
};
