#include "game/board/DotsBoard.h"

#include <algorithm>

#include "game/board/DotPrefab.h"

DotsBoard::DotsBoard(int32_t rows, int32_t columns)
    : rows(std::max(rows, 0)), columns(std::max(columns, 0)),
      dots(static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns)),
      flaggedOutsideRuns(dots.size(), 0) {}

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
    if (dot) {
        dot->Position = DotPosition(row, col);
    }
    Cell(row, col) = dot;
}

void DotsBoard::RemoveDotFromBoard(const std::optional<Dot>& dot) {
    if (dot && AreValidPositions(dot->Position.Row, dot->Position.Column)) {
        Cell(dot->Position.Row, dot->Position.Column).reset();
    }
}

void DotsBoard::UnselectAllDots() {
    for (auto& cell : dots) {
        if (cell && cell->Prefab) {
            cell->Prefab->IsSelected = false;
        }
    }
}

std::optional<DotsToSwap> DotsBoard::GetDotsToSwap(Direction direction) const {
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const auto& cell = Cell(r, c);
            if (!cell || !cell->Prefab || !cell->Prefab->IsSelected) {
                continue;
            }
            DotPosition destination(-1, -1);
            switch (direction) {
            case Direction::UP: destination = DotPosition(r - 1, c); break;
            case Direction::DOWN: destination = DotPosition(r + 1, c); break;
            case Direction::LEFT: destination = DotPosition(r, c - 1); break;
            case Direction::RIGHT: destination = DotPosition(r, c + 1); break;
            default: break;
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
    std::array<DotTypeOccurences, 4> occurences{{{DotType::Hero1, 0},
                                                 {DotType::Hero2, 0},
                                                 {DotType::Hero3, 0},
                                                 {DotType::Hero4, 0}}};
    for (const auto& cell : dots) {
        if (cell && IsNormalDotType(cell->Type)) {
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
// by side are no run.
bool DotsBoard::IsRunContinuing(const Dot& dot, int32_t nextRow, int32_t nextCol) const {
    return !IsSpecialDotType(dot.Type) &&
           AreDotsTheSameType(dot.Position.Row, dot.Position.Column, nextRow, nextCol);
}

void DotsBoard::FindDotsBoardMatches(std::vector<DotsMatchedPosition>& result) {
    result.clear();
    std::fill(flaggedOutsideRuns.begin(), flaggedOutsideRuns.end(), 0);

    // Row pass; it also collects and clears the flags. An empty cell (only seen between a removal and
    // its refill) belongs to no run: the cell before it has already ended its run.
    for (int32_t r = 0; r < rows; ++r) {
        int32_t runStart = -1;
        for (int32_t c = 0; c < columns; ++c) {
            auto& cell = Cell(r, c);
            if (!cell) {
                continue;
            }
            if (cell->HasToExplode) {
                flaggedOutsideRuns[static_cast<size_t>(r * columns + c)] = 1;
                cell->HasToExplode = false;
            }
            if (runStart < 0) {
                runStart = c;
            }
            if (IsRunContinuing(*cell, r, c + 1)) {
                continue;
            }
            if (c - runStart + 1 >= minNumberOfMatchingDot) {
                result.push_back({DotPosition(r, runStart), DotPosition(r, c)});
                std::fill_n(flaggedOutsideRuns.begin() + r * columns + runStart, c - runStart + 1, 0);
            }
            runStart = -1;
        }
    }

    for (int32_t c = 0; c < columns; ++c) {
        int32_t runStart = -1;
        for (int32_t r = 0; r < rows; ++r) {
            const auto& cell = Cell(r, c);
            if (!cell) {
                continue;
            }
            if (runStart < 0) {
                runStart = r;
            }
            if (IsRunContinuing(*cell, r + 1, c)) {
                continue;
            }
            if (r - runStart + 1 >= minNumberOfMatchingDot) {
                result.push_back({DotPosition(runStart, c), DotPosition(r, c)});
                for (int32_t k = runStart; k <= r; ++k) {
                    flaggedOutsideRuns[static_cast<size_t>(k * columns + c)] = 0;
                }
            }
            runStart = -1;
        }
    }

    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            if (flaggedOutsideRuns[static_cast<size_t>(r * columns + c)]) {
                result.push_back({DotPosition(r, c), DotPosition(r, c)});
            }
        }
    }
}
