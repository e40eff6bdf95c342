#pragma once
// A player for simulations and tests: of every swap of two neighbouring dots it picks the one whose
// first removal takes the most dots off the board (special dots set off included), trying each on
// a scratch copy of the board so the match's own board and random numbers stay untouched. With
// mana it also weighs the special attacks: one is worth firing when the best swap on a scratch
// board that got its special dots removes more than the best swap of the board as it is.
//
//   GreedyMatchBot bot;
//   if (auto kind = bot.SpecialAttackToFire(board.Rules(), mana)) match->ExecuteSpecialAttack(*kind);
//   if (auto pair = bot.BestMove(board.Rules())) match->TryMove(*pair);

#include "game/board/DotsToSwap.h"
#include "game/board/SeededBoardRandom.h"
#include "game/data/records/CustomEnums.h"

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

    // The charged attack (price within `mana`) whose special dots let the best swap remove the most,
    // when that beats the best swap without it; ties go to the cheaper attack. Where the dots land
    // is random in the match, so each attack is judged by the mean of a few scratch placements.
    std::optional<CustomEnums::GameSpecialAttack> SpecialAttackToFire(const DotsBoardManager& board,
                                                                      float mana);
    // The mean removal of the best swap after the attack's dots were placed on scratch boards.
    double RemovedAfterSpecialAttack(const DotsBoardManager& board, CustomEnums::GameSpecialAttack kind);

private:
    // The scratch board's refills are never looked at; they only need numbers.
    SeededBoardRandom scratchRandom{1};
};
