#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardGeometry.h"
#include "game/board/DotsBoardManager.h"
#include "game/board/view/DotPiece.h"

// The board on screen: a component of the game scene that owns the board's rules
// (DotsBoardManager) and keeps one engine object per dot under the board container, with falls
// and swaps as quartic ease-out tweens. How the game screen uses it:
//
//   auto* board = gameScene->AddComponent<DotsBoardView>();       // 7 x 7 unless told otherwise
//   BoardTemplates templates = BoardTemplates::Make(specialSprites); // or the screen's own templates
//   templates.ApplyTo(*board);
//   board->Init(boardContainer, {{DotType::Hero1, member1Sprite}, ...});   // one per colour
//   board->EmptyBoard();
//   board->PopulateBoard();
//   ...each frame of the player's turn: a press on a piece selects it (acceptsPresses);
//   Direction d = DotsBoardView::SwipeDirection(pressPixels, releasePixels);
//   if (auto pair = board->Rules().GetDotsToSwap(d); pair && pair->IsComplete()) {
//       co_await board->PlayMove(*pair);           // inside the match controller's routine
//       if (board->LastMove().matched) { ...attacks with board->LastMove().removed... }
//   }
//   co_await board->NoMovesAvailable(showOverlay);  // before each player turn
//
// The container's local units are board units (a cell is 1.5 units, row 0 at y = 0, rows going
// down); its scale turns them into canvas pixels. Every position the view gives or takes is in
// those units unless it says canvas.
class DotsBoardView : public engine::Component, private DotPieces {
public:
    static constexpr float SWAP_SECONDS = 0.25f;
    static constexpr float FALL_SECONDS = 0.35f;
    static constexpr float STEP_SECONDS = 0.25f;

    struct DotSprite {
        DotType Type = DotType::None;
        engine::Sprite Sprite;
    };

    // What one move did: whether it made any match (otherwise it was swapped back), every dot it
    // removed over all its cascade rounds, and how many rounds there were.
    struct MoveOutcome {
        bool matched = false;
        std::vector<Dot> removed;
        int rounds = 0;
    };

    // The size is the game screen's configuration; `random` (kept, not owned) defaults to the
    // engine's generator.
    explicit DotsBoardView(int32_t rows = DotsBoardManager::DEFAULT_ROWS,
                           int32_t columns = DotsBoardManager::DEFAULT_COLUMNS,
                           BoardRandom* random = nullptr);
    ~DotsBoardView() override;

    // Templates (detached objects the game screen keeps alive): the piece of a normal dot, whose
    // picture is replaced by the colour's; the four special pieces; the removal effect; the four
    // explosion effects. An effect template missing shows nothing.
    const engine::Object* emptyDotPrefab = nullptr;
    const engine::Object* horizontalExplosionPrefab = nullptr;
    const engine::Object* verticalExplosionPrefab = nullptr;
    const engine::Object* sameTypeExplosionPrefab = nullptr;
    const engine::Object* bombExplosionPrefab = nullptr;
    const engine::Object* explodingDotPrefab = nullptr;
    const engine::Object* horizontalExplosionEffect = nullptr;
    const engine::Object* verticalExplosionEffect = nullptr;
    const engine::Object* bombExplosionEffect = nullptr;
    const engine::Object* sameTypeExplosionEffect = nullptr;
    // Presses on pieces select them; the match controller may switch this off outside the player's turn.
    bool acceptsPresses = true;
    // Run once per removed cell while the removal effects are shown (the game plays its pop there).
    std::function<void()> onCellRemovedEffect;

    DotsBoardManager& Rules() { return *rules; }
    const DotsBoardManager& Rules() const { return *rules; }
    const BoardGeometry& Geometry() const { return geometry; }
    engine::Object* Container() const { return container.get(); }

    // Before each match: the container of every piece and effect, and one picture per colour.
    void Init(engine::Object* boardContainer, std::vector<DotSprite> sprites);
    // Destroys every piece under the container (last child first); the dots lose their links.
    void EmptyBoard();
    // A new board with a piece per dot, shown at once; false when none could be made.
    bool PopulateBoard();
    void FillInEmptyBoardDotsWithAnimation() { rules->FillInEmptyBoardDotsWithAnimation(); }

    DotPiece* PositionateDotIntoTheGrid(DotType dotType, int32_t row, int32_t col);
    // The picture of the one entry of that colour; an empty picture (and a warning) otherwise.
    engine::Sprite GetDotSprite(DotType dotType) const;
    void PositionateExplodingDotIntoTheGrid(int32_t row, int32_t col);
    void ShowHorizontalExplosionEffectOnTheGrid(int32_t row);
    void ShowVerticalExplosionEffectOnTheGrid(int32_t col);
    void ShowBombExplosionEffectOnTheGrid(int32_t row, int32_t col);
    void ShowSameTypeExplosionEffectOnTheGrid(int32_t row, int32_t col);
    // The effect of every cell of every entry by the kind of its dot (a crossing cell twice).
    void ShowRemovalEffects(const std::vector<DotsMatchedPosition>& matches);

    DotPiece* PieceAt(int32_t row, int32_t col) const;

    // --- input ---

    // A canvas point in board units, and the cell under it (nothing off the board).
    engine::Vec2 ToBoardUnits(engine::Vec2 canvasPoint) const;
    std::optional<DotPosition> CellAt(engine::Vec2 canvasPoint) const;
    // A press at a canvas point: when the topmost thing there is one of the board's pieces, that
    // piece is pressed (selecting its dot). Whether a piece took it.
    bool PressAt(engine::Vec2 canvasPoint);
    // A swipe from press to release, y up: mostly up, down, left or right, otherwise STATIONARY
    // (a tap or a diagonal); the limits are half a unit of the normalised direction, exclusive.
    static Direction SwipeDirection(engine::Vec2 from, engine::Vec2 to);

    // --- the move sequence ---

    // The board's part of a player's move: the swap shown as a tween, the special dots set off,
    // then removal effects, removal and refill until no match is left, with the waits in between;
    // a move without any match is swapped back. Ends as soon as the swap back has started; the
    // outcome is LastMove().
    engine::Routine PlayMove(DotsToSwap pair);
    const MoveOutcome& LastMove() const { return lastMove; }
    // When the board offers no move: warns, calls showOverlay, makes a new board and waits.
    engine::Routine NoMovesAvailable(std::function<void()> showOverlay = {});

    void Update() override;

private:
    // DotPieces: what the rules ask of the screen.
    DotPrefab* MakePiece(DotType type, DotPosition cell) override;
    DotPrefab* MakeFallingPiece(const Dot& dot, DotPosition from, DotPosition to) override;
    DotPrefab* MakeEnteringPiece(DotType type, DotPosition to) override;
    void DestroyPiece(DotPrefab* piece) override;

    DotPiece* NewPiece(const engine::Object* pieceTemplate, DotPosition cell, const engine::Sprite* picture);
    const engine::Object* TemplateOf(DotType type) const;
    void ShowEffect(const engine::Object* effect, const BoardPoint& at);
    void AnimateSwap(const DotsToSwap& pair);

    std::unique_ptr<BoardRandom> ownRandom;
    std::unique_ptr<DotsBoardManager> rules;
    BoardGeometry geometry;
    engine::Ref<engine::Object> container;
    std::vector<DotSprite> dotsSprite;
    // The pieces this view made and has not destroyed; a link to anything else is never followed.
    std::unordered_map<const DotPrefab*, engine::Ref<DotPiece>> pieces;
    MoveOutcome lastMove;
};
