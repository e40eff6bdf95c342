#pragma once
// A player for simulations and tests: of every swap of two neighbouring dots it picks the one whose
// first removal takes the most dots off the board (special dots set off included), trying each on
// a scratch copy of the board so the match's own board and random numbers stay untouched.
//
//   GreedyMatchBot bot;
//   if (auto pair = bot.BestMove(board.Rules())) match->TryMove(*pair);

#include "game/board/DotsToSwap.h"
#include "game/board/SeededBoardRandom.h"

#include <optional>

class DotsBoardManager;

class GreedyMatchBot {
public:
    struct Choice {
        DotsToSwap pair;
        int removedDots = 0;
    };

    // The best swap, or nothing when no swap removes a dot. Ties go to the first swap found,
    // row by row, right before down.
    std::optional<Choice> BestChoice(const DotsBoardManager& board);
    std::optional<DotsToSwap> BestMove(const DotsBoardManager& board);
    // How many dots the swap of these two cells removes in its first removal; 0 when none.
    int RemovedBySwap(const DotsBoardManager& board, const DotsToSwap& pair);

private:
    // The scratch board's refills are never looked at; they only need numbers.
    SeededBoardRandom scratchRandom{1};
};
