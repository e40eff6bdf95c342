#include "game/battle/match/GreedyMatchBot.h"

#include "game/board/DotsBoardManager.h"

#include <vector>

int GreedyMatchBot::RemovedBySwap(const DotsBoardManager& board, const DotsToSwap& pair) {
    if (!pair.IsComplete()) {
        return 0;
    }
    DotsBoardManager scratch(board.Rows(), board.Columns(), scratchRandom);
    scratch.GetDotsBoard() = board.GetDotsBoard();
    std::optional<DotsToSwap> move = pair;
    scratch.SwapDots(pair);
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
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr >= board.Rows() || c + dc >= board.Columns()) {
                    continue;
                }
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

std::optional<DotsToSwap> GreedyMatchBot::BestMove(const DotsBoardManager& board) {
    auto choice = BestChoice(board);
    if (!choice) {
        return std::nullopt;
    }
    return choice->pair;
}
