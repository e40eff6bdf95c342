#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/board/BoardRandom.h"
#include "game/board/DotPieces.h"
#include "game/board/DotsBoard.h"

// The rules of the board: generation, the model side of a move, removal with special dots,
// explosions, gravity and refill, special attacks and the search for a possible move. It owns the
// model and reaches the screen only through DotPieces, so every rule runs without a window.
//
// The operations are implemented in three files by duty: DotsBoardManager.cpp (population, swap,
// removal, refill), DotsBoardManagerSpecials.cpp (special dots, explosions, special attacks) and
// DotsBoardManagerMoves.cpp (move search).
class DotsBoardManager {
public:
    // A 7 x 7 board fills a portrait window with cells large enough for a finger.
    static constexpr int32_t DEFAULT_ROWS = 7;
    static constexpr int32_t DEFAULT_COLUMNS = 7;
    // Generation gives up after this many boards, or this many refills of one board, which only a
    // broken generator ever reaches on a board that can hold a move.
    static constexpr int MAX_POPULATE_ATTEMPTS = 1000;
    static constexpr int MAX_SETTLE_ROUNDS = 1000;
    static constexpr int SPECIAL_ATTACK_DOTS = 3;

    DotsBoardManager(int32_t rows, int32_t columns, BoardRandom& random);

    // The pieces to keep in step with the model; none for a board without a screen.
    void SetPieces(DotPieces* dotPieces) { pieces = dotPieces; }

    DotsBoard& GetDotsBoard() { return dotsBoard; }
    const DotsBoard& GetDotsBoard() const { return dotsBoard; }
    int32_t Rows() const { return dotsBoard.Rows(); }
    int32_t Columns() const { return dotsBoard.Columns(); }

    // --- population, swap, removal and refill ---

    // Whether a board of this size can offer a move at all; generation needs one.
    static bool CanHoldAMove(int32_t rows, int32_t columns);
    // A board without runs, with a normal move and without special dots, with a piece per dot.
    // False (the board left as it stands) when the size cannot hold a move or no such board was found.
    bool PopulateBoard();
    // Gives every dot without a piece its piece and press action, row by row (a board set up cell by
    // cell, as the tests and a restored situation do).
    void MakePieces();
    Dot GetRandomizedDot(int32_t row, int32_t col);
    void AttachDotEvent(Dot& dot);
    // A press selects exactly that piece; a later swipe gives the move's direction.
    void onPointerDownCallback(const Dot& dot);

    std::optional<DotsToSwap> GetDotsToSwap(Direction direction) const {
        return dotsBoard.GetDotsToSwap(direction);
    }
    void UnselectAllDots() { dotsBoard.UnselectAllDots(); }
    std::optional<Dot> GetDot(int32_t row, int32_t col) const { return dotsBoard.GetDot(row, col); }

    // Exchanges the dots at the pair's two cells; a pair with an empty cell changes nothing. Doing it
    // twice with the same pair restores the board.
    void SwapDots(const DotsToSwap& dotsToSwap);
    // Fills the list with the board's matches (clearing every explosion flag); whether there is any.
    bool HasMatchingDots(std::vector<DotsMatchedPosition>& matchingDotsPositions);
    // Every cell of every entry, in entry order; a crossing cell once per entry.
    static std::vector<DotPosition>
    GetDotsPositions(const std::vector<DotsMatchedPosition>& dotsMatchedPositions);
    std::vector<Dot> RemoveMatchedDotsFromBoard(const std::vector<DotPosition>& positions);
    void RemoveDotFromBoard(const std::optional<Dot>& dot);
    void RemoveDotFromBoard(int32_t row, int32_t col) { RemoveDotFromBoard(dotsBoard.GetDot(row, col)); }
    // Gravity and refill of a board without pieces: the dots above each gap fall in their order and
    // new random dots fill the top cells.
    void FillInEmptyBoardDots();
    // The same scan and draws, with a new falling piece for every moved or new dot.
    void FillInEmptyBoardDotsWithAnimation();
    std::optional<Dot> GetUpperAvailableDot(int32_t row, int32_t col) const;

    // --- special dots, explosions and special attacks ---

    // Removes the entries' cells, places the special dots their runs make, returns the removed dots.
    // `dotsToSwap` is the player's move on the first removal after it, nothing during a cascade.
    std::vector<Dot> RemoveMatchedDots(const std::vector<DotsMatchedPosition>& dotsMatchedPositions,
                                       const std::optional<DotsToSwap>& dotsToSwap);
    static bool HasSwappedSpecialDot(const std::optional<DotsToSwap>& swappedDot);
    // Called right after the swap; afterwards each record of the pair carries its dot's new cell.
    void SetSpecialDotToExplode(DotsToSwap& swappedDot);
    void SetDotToExplodeIfSpecial(const std::optional<Dot>& dot, DotType dotTypeToExplode);
    void SetHorizontalDotsToExplode(Dot specialDot);
    void SetVerticalDotsToExplode(Dot specialDot);
    void SetBombNeighbourDotsToExplode(Dot specialDot);
    void SetSameTypeDotsToExplode(Dot specialDot, DotType dotTypeToExplode);
    // Places `dotsCount` dots of that kind on random cells that are empty or hold a normal dot;
    // false, changing nothing, when there are not enough such cells.
    bool InstantiateSpecialAttackDot(int dotsCount, DotType dotType);
    bool ExecuteSpecialAttackHorizontal() {
        return InstantiateSpecialAttackDot(SPECIAL_ATTACK_DOTS, DotType::HorizontalExplosion);
    }
    bool ExecuteSpecialAttackVertical() {
        return InstantiateSpecialAttackDot(SPECIAL_ATTACK_DOTS, DotType::VerticalExplosion);
    }
    bool ExecuteSpecialAttackBomb() {
        return InstantiateSpecialAttackDot(SPECIAL_ATTACK_DOTS, DotType::BombExplosion);
    }
    bool ExecuteSpecialAttackSameType() {
        return InstantiateSpecialAttackDot(SPECIAL_ATTACK_DOTS, DotType::SameTypeExplosion);
    }
    std::vector<DotPosition> GetRandomDotPositionsForSpecialAttack(int count);
    DotPosition GetRandomDotPosition();

    // --- move search ---

    // Whether some window holds three or more dots of one type that one swap can bring into a line.
    bool HasNormalDotAvailableMoves() const;
    bool HasSpecialDotAvailableMoves() const;
    // The board must offer the player a move; when this is false it is regenerated.
    bool HasAnyAvailableMove() const { return HasNormalDotAvailableMoves() || HasSpecialDotAvailableMoves(); }
    // The window anchored at the dot's cell, row by row; empty for nothing or a window that does not fit.
    std::vector<Dot> GetNeighbourDotsToCheck(const std::optional<Dot>& currentDot, bool isHorizontal) const;
    static bool CanDotsBeMatchedWithOneMove(std::span<const Dot> sameTypeDots, bool horizontalCheck);
    // Sorts the list in place; whether its values form an unbroken sequence.
    static bool IsListConsecutive(std::vector<int>& list);

private:
    struct Window {
        int32_t row = 0;
        int32_t col = 0;
        int32_t height = 0;
        int32_t width = 0;
    };
    std::optional<Window> GetWindow(int32_t row, int32_t col, bool isHorizontal) const;
    bool WindowHasMove(const Window& window, bool horizontalCheck, uint64_t counts) const;
    void FillTypeCounters() const;
    static bool CanCellsBeMatchedWithOneMove(std::span<const DotPosition> cells, bool horizontalCheck);
    // Removes the entries' cells without collecting what was removed, as generation needs it.
    void ClearMatchedCells(const std::vector<DotsMatchedPosition>& entries);
    void MakePieceFor(Dot& dot);
    void ExplodeCell(int32_t row, int32_t col);
    int32_t ChooseLineDotCell(const DotsMatchedPosition& entry, const std::optional<DotsToSwap>& dotsToSwap);
    bool PassesRunTest(const DotsMatchedPosition& entry);
    size_t Index(const DotPosition& cell) const {
        return static_cast<size_t>(cell.Row * dotsBoard.Columns() + cell.Column);
    }

    DotsBoard dotsBoard;
    BoardRandom& random;
    DotPieces* pieces = nullptr;

    // Working lists of one removal, kept so a removal allocates only its result.
    std::vector<DotsMatchedPosition> matchesScratch;
    std::vector<DotPosition> matchedDots;
    std::vector<uint8_t> cellUses;             // how often each cell occurs in matchedDots
    std::vector<uint8_t> removedDotsPositions; // per cell: part of a run already handled
    std::vector<Dot> specialDots;
    // Scratch of the move search, which is a query: per cell, its type as a counter word.
    mutable std::vector<uint64_t> typeCounters;
    mutable std::vector<uint64_t> pairCounters;
};
