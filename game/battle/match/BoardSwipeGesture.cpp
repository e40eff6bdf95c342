/*
 * Turns a board cell and a direction into a press point and a release point, taken from the canvas
 * rectangle of the dot's piece. A failure comes back as text in the gesture's error field, before
 * any point is set.
 */
#include "game/battle/match/BoardSwipeGesture.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/battle/match/MyGameManager.h"
#include "game/board/view/DotPiece.h"
#include "game/board/view/DotsBoardView.h"

engine::SwipeGesture BoardSwipeGesture(int row, int column, engine::SwipeDirection direction) {
    engine::SwipeGesture gesture;
    GameManager::MyGameManager* match = GameManager::Game();
    DotsBoardView* board = match != nullptr ? match->dotsBoard : nullptr;
    if (board == nullptr || board->Container() == nullptr || !board->Container()->activeInHierarchy()) {
        gesture.error = "no board takes swipes on this screen";
        return gesture;
    }
    DotPiece* piece = board->PieceAt(row, column);
    if (piece == nullptr) {
        gesture.error = "no dot at row " + std::to_string(row) + ", column " + std::to_string(column);
        return gesture;
    }
    // Laid out first, so the rectangle read next reflects the current positions.
    engine::Canvas::Layout(board->Container()->world()->root());
    const engine::Rect rect = engine::Canvas::WorldRect(*piece->object());
    gesture.from = {rect.x, rect.y};
    // The piece's width is the step on both axes, with 100 standing in for a zero width. A piece
    // 80 wide at (200, 300) gives (280, 300) for Right and (200, 380) for Up.
    const float step = rect.width > 0 ? rect.width : 100.0f;
    switch (direction) {
    case engine::SwipeDirection::Up:
        gesture.to = {rect.x, rect.y + step};
        break;
    case engine::SwipeDirection::Down:
        gesture.to = {rect.x, rect.y - step};
        break;
    case engine::SwipeDirection::Left:
        gesture.to = {rect.x - step, rect.y};
        break;
    case engine::SwipeDirection::Right:
        gesture.to = {rect.x + step, rect.y};
        break;
    }
    return gesture;
}
