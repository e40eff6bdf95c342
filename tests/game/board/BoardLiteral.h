#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardRandom.h"
#include "game/board/DotPieces.h"
#include "game/board/DotPrefab.h"
#include "game/board/DotsBoard.h"

// Boards written as text, one string per row, top row first:
//   A B C D  Hero1..Hero4      -  row-clearing dot     |  column-clearing dot
//   *        same-type dot     o  bomb                 .  empty cell
// Flags are a second literal of the same shape with 'x' on flagged cells.
namespace boardliteral {

DotType TypeOf(char symbol);
char SymbolOf(DotType type);

void Load(DotsBoard& board, const std::vector<std::string>& rows, const std::vector<std::string>& flags = {});
DotsBoard Make(const std::vector<std::string>& rows, const std::vector<std::string>& flags = {});
std::vector<std::string> Render(const DotsBoard& board);
std::vector<std::string> RenderFlags(const DotsBoard& board);
// The pair of a move whose swap the board already shows, copied as the game copies it before the
// swap: each record carries the cell its dot left.
DotsToSwap PairAfterSwap(const DotsBoard& board, DotPosition selectedBefore, DotPosition destinationBefore);

// Plays back the given values, then repeats the last one (0 when none was given).
class ScriptedRandom : public BoardRandom {
public:
    explicit ScriptedRandom(std::vector<float> values = {}, std::vector<int> ranges = {})
        : values(std::move(values)), ranges(std::move(ranges)) {}
    float Value() override;
    int Range(int minInclusive, int maxExclusive) override;
    int valuesDrawn = 0;

private:
    std::vector<float> values;
    std::vector<int> ranges;
    size_t nextValue = 0;
    size_t nextRange = 0;
};

// Pieces as plain records, with a log of what the rules asked for.
class RecordingPieces : public DotPieces {
public:
    struct Fall {
        DotType type;
        DotPosition from; // row -1 for a dot entering above the board
        DotPosition to;
    };
    DotPrefab* MakePiece(DotType type, DotPosition cell) override;
    DotPrefab* MakeFallingPiece(const Dot& dot, DotPosition from, DotPosition to) override;
    DotPrefab* MakeEnteringPiece(DotType type, DotPosition to) override;
    void DestroyPiece(DotPrefab* piece) override;

    bool IsAlive(const DotPrefab* piece) const;
    int made = 0;
    int destroyed = 0;
    std::vector<Fall> falls;

private:
    DotPrefab* NewPiece();
    std::deque<std::unique_ptr<DotPrefab>> alive;
};

} // namespace boardliteral
