/*
 * Checks how board cells map to positions: columns grow along x, rows grow downwards along
 * negative y, and z stays at 1.
 */
#include <gtest/gtest.h>

#include "game/board/BoardGeometry.h"

namespace {

struct GeometryCase {
    int32_t rows;
    int32_t columns;
    BoardPoint rowEffectOfRow2;
    BoardPoint columnEffectOfColumn1;
};

// The row and column effects span the board, so they stand on its centre lines whatever its size.
TEST(BoardGeometry, LineEffectsStandOnTheBoardsCentreLines) {
    // For 5 rows and 8 columns, row 2 gives y = -2 * 1.5 = -3 and the centre x = 7 * 1.5 / 2 =
    // 5.25. This uneven board would expose swapped rows and columns.
    const std::vector<GeometryCase> cases = {
        {7, 7, {4.5f, -3.0f, 1.0f}, {1.5f, -4.5f, 1.0f}},
        {9, 9, {6.0f, -3.0f, 1.0f}, {1.5f, -6.0f, 1.0f}},
        {5, 8, {5.25f, -3.0f, 1.0f}, {1.5f, -3.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        const BoardGeometry geometry(c.rows, c.columns);
        EXPECT_EQ(geometry.HorizontalEffectPosition(2), c.rowEffectOfRow2) << c.rows << "x" << c.columns;
        EXPECT_EQ(geometry.VerticalEffectPosition(1), c.columnEffectOfColumn1) << c.rows << "x" << c.columns;
    }
}

TEST(BoardGeometry, CellsAreOneAndAHalfUnitsApartAndNewDotsEnterAboveRowZero) {
    EXPECT_EQ(BoardGeometry::CellPosition(0, 0), (BoardPoint{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(BoardGeometry::CellPosition(3, 2), (BoardPoint{3.0f, -4.5f, 1.0f}));
    // Column 4 gives x = 6, and y = 1.5 is one cell above row 0.
    EXPECT_EQ(BoardGeometry::EntryPosition(4), (BoardPoint{6.0f, 1.5f, 1.0f}));
}

} // namespace
