#include <algorithm>

#include "game/board/DotsBoardManager.h"

namespace {

DotPosition CellAlong(const DotsMatchedPosition& entry, int32_t offset) {
    const DotPosition start = entry.StartingMatchPosition;
    return entry.IsHorizontal() ? DotPosition(start.Row, start.Column + offset)
                                : DotPosition(start.Row + offset, start.Column);
}

bool LiesInRun(const DotsMatchedPosition& entry, const DotPosition& cell) {
    const DotPosition start = entry.StartingMatchPosition;
    const DotPosition end = entry.EndingMatchPosition;
    return cell.Row >= start.Row && cell.Row <= end.Row && cell.Column >= start.Column &&
           cell.Column <= end.Column;
}

Dot NewSpecialDot(DotType kind, const DotPosition& cell) {
    return Dot{kind, cell, nullptr, false};
}

} // namespace

// Whether none of the run's cells was handled before; either way its cells count as handled now,
// so crossing runs never make two special dots.
bool DotsBoardManager::PassesRunTest(const DotsMatchedPosition& entry) {
    bool passes = true;
    for (int32_t k = 0; k < entry.Length(); ++k) {
        auto& handled = removedDotsPositions[Index(CellAlong(entry, k))];
        passes = passes && !handled;
        handled = 1;
    }
    return passes;
}

// The line dot goes where the player's move completed the run: the moved cell that lies inside the
// run, the selected one first. A horizontal swap beside a run, or a run the move did not touch, has no
// such cell; the dot then goes where a cascade would put it, so it always replaces a dot of its run.
int32_t DotsBoardManager::ChooseLineDotCell(const DotsMatchedPosition& entry,
                                            const std::optional<DotsToSwap>& dotsToSwap) {
    if (dotsToSwap && dotsToSwap->IsComplete()) {
        for (const auto* moved :
             {&dotsToSwap->SelectedDot->Position, &dotsToSwap->DestinationDot->Position}) {
            if (LiesInRun(entry, *moved)) {
                return entry.IsHorizontal() ? moved->Column - entry.StartingMatchPosition.Column
                                            : moved->Row - entry.StartingMatchPosition.Row;
            }
        }
    }
    return random.Value() < 0.5f ? 1 : 2;
}

std::vector<Dot>
DotsBoardManager::RemoveMatchedDots(const std::vector<DotsMatchedPosition>& dotsMatchedPositions,
                                    const std::optional<DotsToSwap>& dotsToSwap) {
    if (dotsMatchedPositions.empty()) {
        return {};
    }
    const size_t cells = dotsBoard.GetBoard().size();
    matchedDots.clear();
    cellUses.assign(cells, 0);
    removedDotsPositions.assign(cells, 0);
    specialDots.clear();
    for (const auto& entry : dotsMatchedPositions) {
        for (int32_t k = 0; k < entry.Length(); ++k) {
            const DotPosition cell = CellAlong(entry, k);
            matchedDots.push_back(cell);
            auto& uses = cellUses[Index(cell)];
            uses = static_cast<uint8_t>(std::min(uses + 1, 2));
        }
    }

    for (const auto& entry : dotsMatchedPositions) {
        if (entry.Length() == 5 && PassesRunTest(entry)) {
            specialDots.push_back(NewSpecialDot(DotType::SameTypeExplosion, CellAlong(entry, 2)));
        }
    }
    for (const auto& entry : dotsMatchedPositions) {
        if (entry.Length() != 4) {
            continue;
        }
        const DotPosition cell = CellAlong(entry, ChooseLineDotCell(entry, dotsToSwap));
        if (PassesRunTest(entry)) {
            // A horizontal run clears a column, a vertical run a row.
            specialDots.push_back(NewSpecialDot(
                entry.IsHorizontal() ? DotType::VerticalExplosion : DotType::HorizontalExplosion, cell));
        }
    }
    for (const auto& entry : dotsMatchedPositions) {
        if (entry.Length() != 3) {
            continue;
        }
        std::optional<DotPosition> candidate;
        for (int32_t k = 0; k < entry.Length(); ++k) {
            const DotPosition cell = CellAlong(entry, k);
            if (!removedDotsPositions[Index(cell)] && cellUses[Index(cell)] > 1) {
                candidate = cell;
            }
        }
        for (int32_t k = 0; k < entry.Length(); ++k) {
            removedDotsPositions[Index(CellAlong(entry, k))] = 1;
        }
        if (candidate) {
            specialDots.push_back(NewSpecialDot(DotType::BombExplosion, *candidate));
        }
    }

    // A crossing cell is found empty the second time, so it counts once.
    std::vector<Dot> removed = RemoveMatchedDotsFromBoard(matchedDots);
    // Every special dot lies inside its own run, so its cell was emptied just above.
    for (auto& dot : specialDots) {
        MakePieceFor(dot);
        dotsBoard.SetDot(dot, dot.Position.Row, dot.Position.Column);
    }
    return removed;
}

bool DotsBoardManager::HasSwappedSpecialDot(const std::optional<DotsToSwap>& swappedDot) {
    return swappedDot && (DotsBoard::IsSpecialDot(swappedDot->SelectedDot) ||
                          DotsBoard::IsSpecialDot(swappedDot->DestinationDot));
}

void DotsBoardManager::SetSpecialDotToExplode(DotsToSwap& swappedDot) {
    if (!swappedDot.IsComplete()) {
        return;
    }
    Dot& selected = *swappedDot.SelectedDot;
    Dot& destination = *swappedDot.DestinationDot;
    std::swap(selected.Position, destination.Position);
    // A same-type dot takes the colour of the normal dot it was swapped with; swapped with another
    // special dot it picks its colour itself.
    const DotType selectedColour = IsSpecialDotType(destination.Type) ? DotType::None : destination.Type;
    const DotType destinationColour = IsSpecialDotType(selected.Type) ? DotType::None : selected.Type;
    SetDotToExplodeIfSpecial(selected, selectedColour);
    SetDotToExplodeIfSpecial(destination, destinationColour);
}

void DotsBoardManager::SetDotToExplodeIfSpecial(const std::optional<Dot>& dot, DotType dotTypeToExplode) {
    if (!dot) {
        return;
    }
    switch (dot->Type) {
    case DotType::HorizontalExplosion:
        SetHorizontalDotsToExplode(*dot);
        break;
    case DotType::VerticalExplosion:
        SetVerticalDotsToExplode(*dot);
        break;
    case DotType::SameTypeExplosion:
        SetSameTypeDotsToExplode(*dot, dotTypeToExplode);
        break;
    case DotType::BombExplosion:
        SetBombNeighbourDotsToExplode(*dot);
        break;
    default:
        break;
    }
}

// A flagged dot is never visited again, so every chain of explosions ends.
void DotsBoardManager::ExplodeCell(int32_t row, int32_t col) {
    auto dot = dotsBoard.GetDot(row, col);
    if (!dot || dot->HasToExplode) {
        return;
    }
    if (IsSpecialDotType(dot->Type)) {
        SetDotToExplodeIfSpecial(dot, DotType::None);
    }
    dot->HasToExplode = true;
    dotsBoard.SetDot(dot, row, col);
}

namespace {
// The dot stored at the special dot's cell is flagged, not the record handed in: after a move they
// are the same dot, and a record that no longer matches its cell must not write a second copy of
// itself over whatever lies there now.
void FlagItself(DotsBoard& board, const Dot& specialDot) {
    const DotPosition cell = specialDot.Position;
    if (auto stored = board.GetDot(cell.Row, cell.Column)) {
        stored->HasToExplode = true;
        board.SetDot(stored, cell.Row, cell.Column);
    }
}
} // namespace

void DotsBoardManager::SetHorizontalDotsToExplode(Dot specialDot) {
    FlagItself(dotsBoard, specialDot);
    for (int32_t c = 0; c < Columns(); ++c) {
        ExplodeCell(specialDot.Position.Row, c);
    }
}

void DotsBoardManager::SetVerticalDotsToExplode(Dot specialDot) {
    FlagItself(dotsBoard, specialDot);
    for (int32_t r = 0; r < Rows(); ++r) {
        ExplodeCell(r, specialDot.Position.Column);
    }
}

void DotsBoardManager::SetBombNeighbourDotsToExplode(Dot specialDot) {
    FlagItself(dotsBoard, specialDot);
    const DotPosition centre = specialDot.Position;
    for (int32_t r = centre.Row - 1; r <= centre.Row + 1; ++r) {
        for (int32_t c = centre.Column - 1; c <= centre.Column + 1; ++c) {
            ExplodeCell(r, c);
        }
    }
}

void DotsBoardManager::SetSameTypeDotsToExplode(Dot specialDot, DotType dotTypeToExplode) {
    if (dotTypeToExplode == DotType::None) {
        // Hero1 comes first and only a larger count replaces it, so ties go to the earlier colour.
        const auto occurences = dotsBoard.GetDotTypeOccurences();
        const auto* most = &occurences[0];
        for (const auto& entry : occurences) {
            if (entry.Occurences > most->Occurences) {
                most = &entry;
            }
        }
        dotTypeToExplode = most->Type;
    }
    FlagItself(dotsBoard, specialDot);
    // Special dots are never of a colour, so this sets off no other special dot.
    for (int32_t r = 0; r < Rows(); ++r) {
        for (int32_t c = 0; c < Columns(); ++c) {
            auto dot = dotsBoard.GetDot(r, c);
            if (dot && !dot->HasToExplode && dot->Type == dotTypeToExplode) {
                dot->HasToExplode = true;
                dotsBoard.SetDot(dot, r, c);
            }
        }
    }
}

bool DotsBoardManager::InstantiateSpecialAttackDot(int dotsCount, DotType dotType) {
    if (dotsCount <= 0 || dotsBoard.GetNumberOfNormalDotInGrid() < dotsCount) {
        return false;
    }
    for (const auto& cell : GetRandomDotPositionsForSpecialAttack(dotsCount)) {
        RemoveDotFromBoard(cell.Row, cell.Column);
        Dot dot = NewSpecialDot(dotType, cell);
        MakePieceFor(dot);
        dotsBoard.SetDot(dot, cell.Row, cell.Column);
    }
    return true;
}

// Draws until `count` distinct cells that are empty or hold a normal dot are found; the caller has
// checked that there are enough of them.
std::vector<DotPosition> DotsBoardManager::GetRandomDotPositionsForSpecialAttack(int count) {
    std::vector<DotPosition> chosen;
    while (static_cast<int>(chosen.size()) < count) {
        const DotPosition cell = GetRandomDotPosition();
        if (std::find(chosen.begin(), chosen.end(), cell) != chosen.end() ||
            DotsBoard::IsSpecialDot(dotsBoard.GetDot(cell.Row, cell.Column))) {
            continue;
        }
        chosen.push_back(cell);
    }
    return chosen;
}

DotPosition DotsBoardManager::GetRandomDotPosition() {
    const int32_t row = random.Range(0, Rows());
    const int32_t col = random.Range(0, Columns());
    return DotPosition(row, col);
}
