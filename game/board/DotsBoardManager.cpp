/*
 * Fills the grid with random dots and then runs the cycle of a move on it: swap two cells, list
 * the runs, empty their cells, close the gaps from above. The grid in dotsBoard is the shared
 * state, and GetDot hands out copies, so a changed dot counts only once SetDot has written it
 * back. Pieces are optional: when none are set, the same steps work on the grid alone. Whoever
 * sets a dot's piece must also attach its press action.
 */
#include "game/board/DotsBoardManager.h"

#include "game/board/DotPrefab.h"

DotsBoardManager::DotsBoardManager(int32_t rows, int32_t columns, BoardRandom& random)
    : dotsBoard(rows, columns), random(random) {}

// A single line is refused however long it is, because the move search only looks at windows two
// lines across: 2 x 3 passes, 2 x 2 and 1 x 9 do not.
bool DotsBoardManager::CanHoldAMove(int32_t rows, int32_t columns) {
    return (rows >= 2 && columns >= 3) || (rows >= 3 && columns >= 2);
}

bool DotsBoardManager::PopulateBoard() {
    // A smaller board never holds a move, and generation would never end.
    if (!CanHoldAMove(Rows(), Columns())) {
        return false;
    }
    for (int attempt = 0; attempt < MAX_POPULATE_ATTEMPTS; ++attempt) {
        for (int32_t r = 0; r < Rows(); ++r) {
            for (int32_t c = 0; c < Columns(); ++c) {
                dotsBoard.SetDot(GetRandomizedDot(r, c), r, c);
            }
        }
        // A refill can make new runs, hence the loop.
        int rounds = 0;
        // The postfix increment tells a settled board from one given up. If runs remain after 1000
        // refills, the failing test still raises rounds to 1001 and the board is rejected below; a
        // board that settles on refill 1000 stops at 1000 and is kept.
        while (HasMatchingDots(matchesScratch) && rounds++ < MAX_SETTLE_ROUNDS) {
            ClearMatchedCells(matchesScratch);
            FillInEmptyBoardDots();
        }
        if (rounds > MAX_SETTLE_ROUNDS || !HasNormalDotAvailableMoves() || HasSpecialDotAvailableMoves()) {
            continue;
        }
        // Pieces are made only for the accepted board, so rejected attempts create none.
        MakePieces();
        return true;
    }
    return false;
}

// Takes exactly one draw per dot, so the order of calls decides which cell gets which value.
// Bounds are strict: 0.25 gives Hero2, 0.6 gives Hero3, and everything from 0.75 up gives Hero4.
Dot DotsBoardManager::GetRandomizedDot(int32_t row, int32_t col) {
    const float u = random.Value();
    const DotType type = u < 0.25f   ? DotType::Hero1
                         : u < 0.5f  ? DotType::Hero2
                         : u < 0.75f ? DotType::Hero3
                                     : DotType::Hero4;
    return Dot{type, DotPosition(row, col), nullptr, false};
}

void DotsBoardManager::AttachDotEvent(Dot& dot) {
    if (dot.Prefab) {
        // The lambda keeps its own copy of the dot, so Prefab must be set before this runs. The
        // copied position goes stale when the dot moves, but the handler reads only Prefab. It
        // also holds this manager's address, which must stay valid while the piece can be pressed.
        dot.Prefab->onPointerDownCallback = [this, dot] { onPointerDownCallback(dot); };
    }
}

void DotsBoardManager::onPointerDownCallback(const Dot& dot) {
    dotsBoard.UnselectAllDots();
    if (dot.Prefab) {
        dot.Prefab->IsSelected = true;
    }
}

void DotsBoardManager::MakePieces() {
    if (!pieces) {
        return;
    }
    for (int32_t r = 0; r < Rows(); ++r) {
        for (int32_t c = 0; c < Columns(); ++c) {
            // Dots that already have a piece are skipped, so a repeated call adds no second one.
            if (auto dot = dotsBoard.GetDot(r, c); dot && !dot->Prefab) {
                MakePieceFor(*dot);
                dotsBoard.SetDot(dot, r, c);
            }
        }
    }
}

// Without pieces the dot simply has none; with them it gets its piece and its press action.
void DotsBoardManager::MakePieceFor(Dot& dot) {
    if (!pieces) {
        return;
    }
    dot.Prefab = pieces->MakePiece(dot.Type, dot.Position);
    AttachDotEvent(dot);
}

void DotsBoardManager::SwapDots(const DotsToSwap& dotsToSwap) {
    if (!dotsToSwap.IsComplete()) {
        return;
    }
    const DotPosition first = dotsToSwap.SelectedDot->Position;
    const DotPosition second = dotsToSwap.DestinationDot->Position;
    // Only the positions come from the pair; the dots are read afresh, both before either write,
    // or one dot would end up in both cells.
    auto firstDot = dotsBoard.GetDot(first.Row, first.Column);
    auto secondDot = dotsBoard.GetDot(second.Row, second.Column);
    if (!firstDot || !secondDot) {
        return;
    }
    dotsBoard.SetDot(secondDot, first.Row, first.Column);
    dotsBoard.SetDot(firstDot, second.Row, second.Column);
}

bool DotsBoardManager::HasMatchingDots(std::vector<DotsMatchedPosition>& matchingDotsPositions) {
    dotsBoard.FindDotsBoardMatches(matchingDotsPositions);
    return !matchingDotsPositions.empty();
}

// Both ends are inclusive: a run from (2,1) to (2,3) gives three cells.
std::vector<DotPosition>
DotsBoardManager::GetDotsPositions(const std::vector<DotsMatchedPosition>& dotsMatchedPositions) {
    std::vector<DotPosition> positions;
    for (const auto& entry : dotsMatchedPositions) {
        const DotPosition start = entry.StartingMatchPosition;
        const DotPosition end = entry.EndingMatchPosition;
        if (entry.IsHorizontal()) {
            for (int32_t c = start.Column; c <= end.Column; ++c) {
                positions.emplace_back(start.Row, c);
            }
        } else {
            for (int32_t r = start.Row; r <= end.Row; ++r) {
                positions.emplace_back(r, start.Column);
            }
        }
    }
    return positions;
}

// One of the two loops runs once for a straight run, so both directions share this code. A cell
// where runs cross is already empty the second time and is passed over.
void DotsBoardManager::ClearMatchedCells(const std::vector<DotsMatchedPosition>& entries) {
    for (const auto& entry : entries) {
        const DotPosition start = entry.StartingMatchPosition;
        const DotPosition end = entry.EndingMatchPosition;
        for (int32_t r = start.Row; r <= end.Row; ++r) {
            for (int32_t c = start.Column; c <= end.Column; ++c) {
                RemoveDotFromBoard(r, c);
            }
        }
    }
}

// The result holds copies taken before removal. Their Prefab still names a piece already handed to
// DestroyPiece, so use only the other fields.
std::vector<Dot> DotsBoardManager::RemoveMatchedDotsFromBoard(const std::vector<DotPosition>& positions) {
    std::vector<Dot> removed;
    removed.reserve(positions.size());
    for (const auto& position : positions) {
        auto dot = dotsBoard.GetDot(position.Row, position.Column);
        if (dot) {
            removed.push_back(*dot);
            RemoveDotFromBoard(dot);
        }
    }
    return removed;
}

// The dot is read again after its cell is emptied, so pass a copy, not a reference into the grid.
void DotsBoardManager::RemoveDotFromBoard(const std::optional<Dot>& dot) {
    if (!dot) {
        return;
    }
    dotsBoard.RemoveDotFromBoard(dot);
    if (pieces && dot->Prefab) {
        pieces->DestroyPiece(dot->Prefab);
    }
}

std::optional<Dot> DotsBoardManager::GetUpperAvailableDot(int32_t row, int32_t col) const {
    for (int32_t r = row - 1; r >= 0; --r) {
        if (auto dot = dotsBoard.GetDot(r, col)) {
            return dot;
        }
    }
    return std::nullopt;
}

// The scan goes upwards and each gap takes the nearest dot above it, so every column keeps its
// surviving dots in order. This refill is meant for boards without pieces; should a fallen dot have
// one, the piece is destroyed and the dot's link cleared with it, so no record points at a piece
// that is gone.
void DotsBoardManager::FillInEmptyBoardDots() {
    // Column A, empty, B, empty from the top: row 3 takes B, row 2 takes A, and rows 1 and 0 get
    // new dots.
    for (int32_t r = Rows() - 1; r >= 0; --r) {
        for (int32_t c = 0; c < Columns(); ++c) {
            if (dotsBoard.GetBoard()[Index(DotPosition(r, c))]) {
                continue;
            }
            if (auto upper = GetUpperAvailableDot(r, c)) {
                // The cell to empty is found through the dot's own Position, which must therefore
                // match where it is stored.
                const DotPosition from = upper->Position;
                if (upper->Prefab) {
                    if (pieces) {
                        pieces->DestroyPiece(upper->Prefab);
                    }
                    upper->Prefab = nullptr;
                }
                dotsBoard.SetDot(upper, r, c);
                dotsBoard.SetDot(std::nullopt, from.Row, from.Column);
            } else {
                dotsBoard.SetDot(GetRandomizedDot(r, c), r, c);
            }
        }
    }
}

void DotsBoardManager::FillInEmptyBoardDotsWithAnimation() {
    if (!pieces) {
        FillInEmptyBoardDots();
        return;
    }
    for (int32_t r = Rows() - 1; r >= 0; --r) {
        for (int32_t c = 0; c < Columns(); ++c) {
            const DotPosition to(r, c);
            if (dotsBoard.GetBoard()[Index(to)]) {
                continue;
            }
            if (auto upper = GetUpperAvailableDot(r, c)) {
                const DotPosition from = upper->Position;
                // Saved because the next line overwrites the link, while the old piece must last
                // until the falling one has been made from this dot.
                DotPrefab* oldPiece = upper->Prefab;
                upper->Prefab = pieces->MakeFallingPiece(*upper, from, to);
                AttachDotEvent(*upper);
                dotsBoard.SetDot(upper, r, c);
                if (oldPiece) {
                    pieces->DestroyPiece(oldPiece);
                }
                dotsBoard.SetDot(std::nullopt, from.Row, from.Column);
            } else {
                Dot dot = GetRandomizedDot(r, c);
                dot.Prefab = pieces->MakeEnteringPiece(dot.Type, to);
                AttachDotEvent(dot);
                dotsBoard.SetDot(dot, r, c);
            }
        }
    }
}
