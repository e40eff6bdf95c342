#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TweenManager.h"
#include "game/board/view/DotsBoardView.h"

// Both pieces move to each other's cell together; the model follows at once, so what the rules
// see is already the board after the move while the pieces are still on their way.
void DotsBoardView::AnimateSwap(const DotsToSwap& pair) {
    if (!pair.IsComplete()) {
        return;
    }
    const DotPosition first = pair.SelectedDot->Position;
    const DotPosition second = pair.DestinationDot->Position;
    if (DotPiece* piece = PieceAt(first.Row, first.Column)) {
        const BoardPoint to = BoardGeometry::CellPosition(second.Row, second.Column);
        engine::MoveLocal(piece->object(), {to.x, to.y, to.z}, SWAP_SECONDS, engine::Ease::OutQuart);
    }
    if (DotPiece* piece = PieceAt(second.Row, second.Column)) {
        const BoardPoint to = BoardGeometry::CellPosition(first.Row, first.Column);
        engine::MoveLocal(piece->object(), {to.x, to.y, to.z}, SWAP_SECONDS, engine::Ease::OutQuart);
    }
    rules->SwapDots(pair);
    rules->UnselectAllDots();
}

// The view may be destroyed while the routine waits (the routine belongs to whoever awaits it), so
// it checks that it is still there after every wait.
engine::Routine DotsBoardView::PlayMove(DotsToSwap pair) {
    const engine::Ref<engine::Component> self(this);
    lastMove = MoveOutcome{};
    AnimateSwap(pair);

    std::optional<DotsToSwap> move = pair;
    std::vector<DotsMatchedPosition> matches;
    for (bool firstPass = true;; firstPass = false) {
        if (firstPass && DotsBoardManager::HasSwappedSpecialDot(move)) {
            rules->SetSpecialDotToExplode(*move);
        }
        if (!rules->HasMatchingDots(matches)) {
            break;
        }
        lastMove.matched = true;
        ++lastMove.rounds;
        co_await engine::WaitForSeconds(STEP_SECONDS);
        if (!self) {
            co_return;
        }
        ShowRemovalEffects(matches);
        co_await engine::WaitForSeconds(STEP_SECONDS);
        if (!self) {
            co_return;
        }
        const auto removed = rules->RemoveMatchedDots(matches, move);
        lastMove.removed.insert(lastMove.removed.end(), removed.begin(), removed.end());
        co_await engine::WaitForSeconds(STEP_SECONDS);
        if (!self) {
            co_return;
        }
        rules->FillInEmptyBoardDotsWithAnimation();
        co_await engine::WaitForSeconds(STEP_SECONDS);
        if (!self) {
            co_return;
        }
        move.reset();
    }

    if (!lastMove.matched) {
        co_await engine::WaitForSeconds(STEP_SECONDS);
        if (!self) {
            co_return;
        }
        AnimateSwap(DotsToSwap{pair.DestinationDot, pair.SelectedDot});
    }
}

engine::Routine DotsBoardView::NoMovesAvailable(std::function<void()> showOverlay) {
    if (rules->HasAnyAvailableMove()) {
        co_return;
    }
    engine::LogWarning("No available moves. Rerendering...");
    if (showOverlay) {
        showOverlay();
    }
    EmptyBoard();
    PopulateBoard();
    co_await engine::WaitForSeconds(STEP_SECONDS);
}
