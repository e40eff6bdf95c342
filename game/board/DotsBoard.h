#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/Direction.h"
#include "game/board/Dot.h"
#include "game/board/DotTypeOccurences.h"
#include "game/board/DotsMatchedPosition.h"
#include "game/board/DotsToSwap.h"

// The grid of dots and its queries, above all the match finder. Draws nothing and knows nothing of
// heroes or turns. Cells are stored row-major: GetBoard()[row * columns + column].
class DotsBoard {
public:
    using Cells = std::vector<std::optional<Dot>>;

    DotsBoard(int32_t rows, int32_t columns);

    int32_t Rows() const { return rows; }
    int32_t Columns() const { return columns; }
    const Cells& GetBoard() const { return dots; }
    // The type of every cell in the same order, None for an empty cell: what the scans read, so
    // they touch one small array instead of the records.
    const std::vector<DotType>& GetCellTypes() const { return types; }
    DotType TypeAt(int32_t row, int32_t col) const { return types[static_cast<size_t>(row * columns + col)]; }
    bool AreValidPositions(int32_t row, int32_t col) const {
        return row >= 0 && row < rows && col >= 0 && col < columns;
    }
    static constexpr int32_t GetMinNumberOfMatchingDot() { return minNumberOfMatchingDot; }
    static Dot GetEmptyDot() { return Dot{DotType::Empty, DotPosition(-1, -1), nullptr, false}; }
    static bool IsSpecialDot(const std::optional<Dot>& dot) { return dot && IsSpecialDotType(dot->Type); }

    // A copy; nothing outside the grid or on an empty cell.
    std::optional<Dot> GetDot(int32_t row, int32_t col) const;
    // Stores that very record at the cell (giving it the cell's position), or empties the cell.
    void SetDot(std::optional<Dot> dot, int32_t row, int32_t col);
    // Empties the cell named by the dot's position, whatever record it holds.
    void RemoveDotFromBoard(const std::optional<Dot>& dot);

    void UnselectAllDots();
    std::optional<DotsToSwap> GetDotsToSwap(Direction direction) const;

    // False outside the grid or when a cell is empty.
    bool AreDotsTheSameType(int32_t rowDot1, int32_t colDot1, int32_t rowDot2, int32_t colDot2) const;
    bool AreDotsTheSameType(DotType dotTypeToExplode, int32_t rowDot2, int32_t colDot2) const;

    // Cells that are empty or hold a dot that is not special.
    int32_t GetNumberOfNormalDotInGrid() const;
    // Always Hero1, Hero2, Hero3, Hero4 in this order: the same-type explosion breaks ties by it.
    std::array<DotTypeOccurences, 4> GetDotTypeOccurences() const;

    // Horizontal runs (top to bottom, left to right), then vertical runs (left to right, top to
    // bottom), then the flagged cells outside every run in row-major order. Clears every flag.
    std::vector<DotsMatchedPosition> FindDotsBoardMatches();
    // The same, into a list the caller keeps, so a search allocates nothing once the list has grown.
    void FindDotsBoardMatches(std::vector<DotsMatchedPosition>& result);

private:
    static constexpr int32_t minNumberOfMatchingDot = 3;

    // Read only: every write goes through SetDot, which keeps the mirrors below in step.
    const std::optional<Dot>& Cell(int32_t row, int32_t col) const {
        return dots[static_cast<size_t>(row * columns + col)];
    }
    // Appends the runs of one line of cells (a row, or a column read with a stride).
    // Covered cells are taken off the flagged ones when flaggedCheck is set.
    void FindRunsInLine(int32_t line, bool horizontal, bool flaggedCheck,
                        std::vector<DotsMatchedPosition>& result);

    int32_t rows;
    int32_t columns;
    Cells dots;
    // Kept in step with dots by every write: the type of each cell and its explosion flag, with the
    // number of flagged cells, so a search without flags never reads the records.
    std::vector<DotType> types;
    std::vector<uint8_t> flags;
    int32_t flaggedCount = 0;
    // Per cell: flagged and not yet covered by a run during one match search.
    std::vector<uint8_t> flaggedOutsideRuns;
};
