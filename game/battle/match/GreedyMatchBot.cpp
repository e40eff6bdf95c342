/*
 * Scores moves by playing them on throwaway boards and counting the dots removed. BestChoice runs
 * the neighbouring pairs through RemovedBySwap, and RemovedAfterSpecialAttack repeats that search
 * on boards that were first given an attack's dots. SpecialAttackToFire compares those averages
 * with the plain best swap.
 */
#include "game/battle/match/GreedyMatchBot.h"

#include "game/battle/rules/FightingManager.h"
#include "game/board/DotsBoardManager.h"

#include <array>

#include <vector>

int GreedyMatchBot::RemovedBySwap(const DotsBoardManager& board, const DotsToSwap& pair) {
    if (!pair.IsComplete()) {
        return 0;
    }
    DotsBoardManager scratch(board.Rows(), board.Columns(), scratchRandom);
    scratch.GetDotsBoard() = board.GetDotsBoard();
    std::optional<DotsToSwap> move = pair;
    scratch.SwapDots(pair);
    // Marked after the swap and before the match search, so that the removal counted below
    // includes what the special dot sets off.
    if (DotsBoardManager::HasSwappedSpecialDot(move)) {
        scratch.SetSpecialDotToExplode(*move);
    }
    std::vector<DotsMatchedPosition> matches;
    if (!scratch.HasMatchingDots(matches)) {
        return 0;
    }
    return static_cast<int>(scratch.RemoveMatchedDots(matches, move).size());
}

std::optional<GreedyMatchBot::Choice> GreedyMatchBot::BestChoice(const DotsBoardManager& board) {
    std::optional<Choice> best;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Columns(); ++c) {
            const auto selected = board.GetDot(r, c);
            if (!selected) {
                continue;
            }
            // Looking only right and down tries each neighbouring pair once. A full 3 by 3 board
            // has 12 such swaps, 6 across and 6 down.
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr >= board.Rows() || c + dc >= board.Columns()) {
                    continue;
                }
                // The neighbour is not checked for a dot here: RemovedBySwap scores an incomplete
                // pair 0, and 0 is never chosen.
                DotsToSwap pair{selected, board.GetDot(r + dr, c + dc)};
                const int removed = RemovedBySwap(board, pair);
                if (removed > 0 && (!best || removed > best->removedDots)) {
                    best = Choice{pair, removed};
                }
            }
        }
    }
    return best;
}

namespace {
// Enough placements to smooth out a lucky or unlucky one, few enough to judge every turn.
constexpr int PLACEMENTS_PER_ATTACK = 4;

bool PlaceSpecialAttack(DotsBoardManager& board, CustomEnums::GameSpecialAttack kind) {
    switch (kind) {
    case CustomEnums::GameSpecialAttack::Horizontal:
        return board.ExecuteSpecialAttackHorizontal();
    case CustomEnums::GameSpecialAttack::Vertical:
        return board.ExecuteSpecialAttackVertical();
    case CustomEnums::GameSpecialAttack::Bomb:
        return board.ExecuteSpecialAttackBomb();
    case CustomEnums::GameSpecialAttack::SameType:
        return board.ExecuteSpecialAttackSameType();
    }
    return false;
}
} // namespace

double GreedyMatchBot::RemovedAfterSpecialAttack(const DotsBoardManager& board,
                                                 CustomEnums::GameSpecialAttack kind) {
    double total = 0;
    for (int i = 0; i < PLACEMENTS_PER_ATTACK; ++i) {
        DotsBoardManager scratch(board.Rows(), board.Columns(), scratchRandom);
        scratch.GetDotsBoard() = board.GetDotsBoard();
        // One failed placement scores the whole attack 0, whatever the earlier ones removed, so it
        // cannot beat any swap.
        if (!PlaceSpecialAttack(scratch, kind)) {
            return 0;
        }
        // A placement without a removing swap adds nothing but still counts in the divisor: 6, 8,
        // none and 6 give 20 / 4 = 5.
        if (auto choice = BestChoice(scratch)) {
            total += choice->removedDots;
        }
    }
    return total / PLACEMENTS_PER_ATTACK;
}

std::optional<CustomEnums::GameSpecialAttack>
GreedyMatchBot::SpecialAttackToFire(const DotsBoardManager& board, float mana) {
    using Kind = CustomEnums::GameSpecialAttack;
    const auto best = BestChoice(board);
    // The bar starts at the plain best swap and rises with each chosen attack. With a best swap of
    // 4, Horizontal at 5 is chosen, and Bomb at 5.25 then replaces it.
    double toBeat = best ? best->removedDots : 0;
    std::optional<Kind> chosen;
    // Cheapest first, so a dearer attack must do strictly better to be chosen over it.
    for (Kind kind : std::array{Kind::Horizontal, Kind::Vertical, Kind::Bomb, Kind::SameType}) {
        if (mana < FightingManager::GetSpecialAttackManaPrice(kind)) {
            continue;
        }
        if (const double removed = RemovedAfterSpecialAttack(board, kind); removed > toBeat) {
            toBeat = removed;
            chosen = kind;
        }
    }
    return chosen;
}

std::optional<DotsToSwap> GreedyMatchBot::BestMove(const DotsBoardManager& board) {
    auto choice = BestChoice(board);
    if (!choice) {
        return std::nullopt;
    }
    return choice->pair;
}
