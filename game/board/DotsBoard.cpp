/*
 * Stores the grid and finds its matches. Records enter and leave cells through SetDot, which
 * updates the type and flag mirrors in the same step; the match search scans those mirrors instead
 * of the records. FindDotsBoardMatches first takes over the explosion flags, then has
 * FindRunsInLine scan the rows and the columns, and finally adds the flagged cells that no run
 * covered.
 */
#include "game/board/DotsBoard.h"

#include <algorithm>

#include "game/board/DotPrefab.h"

// Negative sizes become 0, which gives an empty board. The member sizes are used for the product,
// not the raw parameters, and the declaration order matters: rows and columns must be set before
// dots, and dots before the mirrors that copy its size.
DotsBoard::DotsBoard(int32_t rows, int32_t columns)
    : rows(std::max(rows, 0)), columns(std::max(columns, 0)),
      dots(static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns)),
      types(dots.size(), DotType::None), flags(dots.size(), 0), flaggedOutsideRuns(dots.size(), 0) {}

std::optional<Dot> DotsBoard::GetDot(int32_t row, int32_t col) const {
    if (!AreValidPositions(row, col)) {
        return std::nullopt;
    }
    return Cell(row, col);
}

void DotsBoard::SetDot(std::optional<Dot> dot, int32_t row, int32_t col) {
    if (!AreValidPositions(row, col)) {
        return;
    }
    // The parameter is a copy, so the caller's own record keeps its old position.
    if (dot) {
        dot->Position = DotPosition(row, col);
    }
    const auto k = static_cast<size_t>(row * columns + col);
    types[k] = dot ? dot->Type : DotType::None;
    const uint8_t flagged = dot && dot->HasToExplode ? 1 : 0;
    // Adds the difference between the new and the old flag (1, 0 or -1), so storing a flagged dot
    // over a flagged one does not count twice. It has to run before flags[k] is overwritten.
    flaggedCount += flagged - flags[k];
    flags[k] = flagged;
    dots[k] = dot;
}

void DotsBoard::RemoveDotFromBoard(const std::optional<Dot>& dot) {
    if (dot && AreValidPositions(dot->Position.Row, dot->Position.Column)) {
        SetDot(std::nullopt, dot->Position.Row, dot->Position.Column);
    }
}

// The selection lives in the piece, not in the record, so no SetDot is needed and copies that
// point to the same piece see the change.
void DotsBoard::UnselectAllDots() {
    for (auto& cell : dots) {
        if (cell && cell->Prefab) {
            cell->Prefab->IsSelected = false;
        }
    }
}

// Takes the first selected dot in row-major order. NONE and STATIONARY leave the destination at
// (-1, -1), and UP from row 0 gives row -1; GetDot returns nothing for both, so the pair comes
// back with an empty second dot. The whole result is empty only when no dot is selected.
std::optional<DotsToSwap> DotsBoard::GetDotsToSwap(Direction direction) const {
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const auto& cell = Cell(r, c);
            if (!cell || !cell->Prefab || !cell->Prefab->IsSelected) {
                continue;
            }
            DotPosition destination(-1, -1);
            switch (direction) {
            case Direction::UP:
                destination = DotPosition(r - 1, c);
                break;
            case Direction::DOWN:
                destination = DotPosition(r + 1, c);
                break;
            case Direction::LEFT:
                destination = DotPosition(r, c - 1);
                break;
            case Direction::RIGHT:
                destination = DotPosition(r, c + 1);
                break;
            default:
                break;
            }
            return DotsToSwap{GetDot(r, c), GetDot(destination.Row, destination.Column)};
        }
    }
    return std::nullopt;
}

bool DotsBoard::AreDotsTheSameType(int32_t rowDot1, int32_t colDot1, int32_t rowDot2, int32_t colDot2) const {
    if (!AreValidPositions(rowDot1, colDot1) || !AreValidPositions(rowDot2, colDot2)) {
        return false;
    }
    const auto& first = Cell(rowDot1, colDot1);
    const auto& second = Cell(rowDot2, colDot2);
    return first && second && first->Type == second->Type;
}

bool DotsBoard::AreDotsTheSameType(DotType dotTypeToExplode, int32_t rowDot2, int32_t colDot2) const {
    if (!AreValidPositions(rowDot2, colDot2)) {
        return false;
    }
    const auto& cell = Cell(rowDot2, colDot2);
    return cell && cell->Type == dotTypeToExplode;
}

int32_t DotsBoard::GetNumberOfNormalDotInGrid() const {
    return static_cast<int32_t>(
        std::count_if(dots.begin(), dots.end(), [](const auto& cell) { return !IsSpecialDot(cell); }));
}

std::array<DotTypeOccurences, 4> DotsBoard::GetDotTypeOccurences() const {
    std::array<DotTypeOccurences, 4> occurences{
        {{DotType::Hero1, 0}, {DotType::Hero2, 0}, {DotType::Hero3, 0}, {DotType::Hero4, 0}}};
    for (const auto& cell : dots) {
        if (cell && IsNormalDotType(cell->Type)) {
            // The hero types have consecutive values, so the difference is the index: Hero3 (8)
            // minus Hero1 (6) gives 2.
            ++occurences[static_cast<size_t>(cell->Type) - static_cast<size_t>(DotType::Hero1)].Occurences;
        }
    }
    return occurences;
}

std::vector<DotsMatchedPosition> DotsBoard::FindDotsBoardMatches() {
    std::vector<DotsMatchedPosition> result;
    FindDotsBoardMatches(result);
    return result;
}

// A special dot never extends a run, so it ends any run it follows and two equal special dots side
// by side are no run. An empty cell (only seen between a removal and its refill) belongs to no run.
void DotsBoard::FindRunsInLine(int32_t line, bool horizontal, bool flaggedCheck,
                               std::vector<DotsMatchedPosition>& result) {
    const int32_t length = horizontal ? columns : rows;
    // Cell k of the line lies at first + k * stride. With 5 columns, column 2 reads the indices 2,
    // 7, 12 and so on.
    const size_t stride = horizontal ? 1 : static_cast<size_t>(columns);
    const size_t first = horizontal ? static_cast<size_t>(line * columns) : static_cast<size_t>(line);
    const DotType* cells = types.data() + first;
    // Most lines hold no run. One branch-free pass marks each cell that a run would extend into its
    // neighbour; without two such marks side by side the line has no run of three.
    if (length <= 64) {
        uint64_t extends = 0;
        for (int32_t k = 0; k + 1 < length; ++k) {
            const DotType type = cells[static_cast<size_t>(k) * stride];
            const bool same = type == cells[static_cast<size_t>(k + 1) * stride];
            const bool canRun = (type != DotType::None) & !IsSpecialDotType(type);
            extends |= static_cast<uint64_t>(same & canRun) << k;
        }
        // Types A A A B set bits 0 and 1, which overlap after the shift, so the scan goes on; A A
        // B B set bits 0 and 2, and the line is dropped. The test is tied to a minimum of three:
        // with a smaller one it would discard valid runs.
        if ((extends & (extends >> 1)) == 0) {
            return;
        }
    }
    int32_t start = 0;
    while (start < length) {
        const DotType type = cells[static_cast<size_t>(start) * stride];
        // For an empty or special cell, end stays at start, and the length of 1 is below the
        // minimum.
        int32_t end = start;
        if (type != DotType::None && !IsSpecialDotType(type)) {
            while (end + 1 < length && cells[static_cast<size_t>(end + 1) * stride] == type) {
                ++end;
            }
        }
        if (end - start + 1 >= minNumberOfMatchingDot) {
            for (int32_t k = start; k <= end && flaggedCheck; ++k) {
                flaggedOutsideRuns[first + static_cast<size_t>(k) * stride] = 0;
            }
            result.push_back(horizontal
                                 ? DotsMatchedPosition{DotPosition(line, start), DotPosition(line, end)}
                                 : DotsMatchedPosition{DotPosition(start, line), DotPosition(end, line)});
        }
        // Continues behind the whole run, so four equal dots give one match of four and not two
        // overlapping ones of three.
        start = end + 1;
    }
}

// The flags are collected (and cleared) before the runs are looked for; a flagged cell that a run
// covers is returned only as part of that run.
void DotsBoard::FindDotsBoardMatches(std::vector<DotsMatchedPosition>& result) {
    result.clear();
    const bool anyFlagged = flaggedCount > 0;
    if (anyFlagged) {
        // Copied before the loop below clears the flags; the copy then loses each cell that a run
        // covers.
        flaggedOutsideRuns = flags;
        for (size_t k = 0; k < dots.size(); ++k) {
            if (flags[k]) {
                // Needs no check for an empty cell, because SetDot sets a flag only together with
                // a stored record.
                dots[k]->HasToExplode = false;
                flags[k] = 0;
            }
        }
        flaggedCount = 0;
    }
    for (int32_t r = 0; r < rows; ++r) {
        FindRunsInLine(r, true, anyFlagged, result);
    }
    for (int32_t c = 0; c < columns; ++c) {
        FindRunsInLine(c, false, anyFlagged, result);
    }
    // Without flags the array was not refreshed for this search, so it must not be read.
    if (!anyFlagged) {
        return;
    }
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            if (flaggedOutsideRuns[static_cast<size_t>(r * columns + c)]) {
                // A single flagged cell is reported as a match whose start and end are the same.
                result.push_back({DotPosition(r, c), DotPosition(r, c)});
            }
        }
    }
}
