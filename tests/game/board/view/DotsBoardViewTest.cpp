/*
 * Runs a DotsBoardView inside a world and stage and compares the model's dots, written and read
 * back as rows of letters, with the piece objects hanging under the container. The fixture makes a
 * 7 by 7 board before each of its tests; a test may replace it through MakeBoard, then either
 * loads a known position with Show or lets PopulateBoard fill it. Routines, falls and the removal
 * of destroyed objects move on only when a test passes frames with Frame or Run, so the start and
 * the end of an animation can both be checked. Swipe directions are tested without a board.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Stage.h"
#include "game/board/SeededBoardRandom.h"
#include "game/board/view/BoardNoMovesAvailable.h"
#include "game/board/view/BoardTemplates.h"
#include "game/board/view/DotsBoardView.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

using Rows = std::vector<std::string>;
constexpr float PIXELS_PER_UNIT = 100.0f;
constexpr float FRAME = 1.0f / 60;

engine::Sprite Picture(const char* name) {
    return engine::Sprite{name, 64, 64};
}

// A game scene with a board container centred on the canvas, 100 pixels to a board unit.
class BoardViewTest : public testing::Test {
protected:
    // Input state is static and shared by all tests in the process, so it is reset on both sides
    // of a test; otherwise a press left behind could select a piece on the next board.
    void SetUp() override {
        engine::Input::Reset();
        MakeBoard(7, 7);
    }
    void TearDown() override { engine::Input::Reset(); }

    // Replaces the whole scene, and with it the container and the view. A test that wants another
    // size calls this after SetUp has already made the 7 by 7 board, so pointers taken from the
    // earlier view or its pieces must not be used afterwards. The frame after Destroy lets the old
    // scene go before the new one is built.
    void MakeBoard(int32_t rows, int32_t columns) {
        if (scene) {
            engine::Destroy(scene);
            Frame();
        }
        scene = world.CreateObject("GameScene");
        view = scene->AddComponent<DotsBoardView>(rows, columns, &random);
        templates = BoardTemplates::Make({Picture("row"), Picture("column"), Picture("same"), Picture("bomb"),
                                          Picture("pop"), Picture("line"), Picture("area")},
                                         rows, columns);
        templates.ApplyTo(*view);
        container = world.CreateObject("Board", scene);
        container->SetLocalScale({PIXELS_PER_UNIT, PIXELS_PER_UNIT, 1});
        const BoardGeometry& geometry = view->Geometry();
        // The container's own scale does not apply to its own position, so the centre is turned
        // from board units into pixels by hand. The minus signs move the middle of the cells, not
        // cell (0,0), onto the parent's origin: a centre at x 4.5 would put the container at x
        // -450.
        container->SetLocalPosition(
            {-geometry.CenterX() * PIXELS_PER_UNIT, -geometry.CenterY() * PIXELS_PER_UNIT, 0});
        view->Init(container, {{DotType::Hero1, Picture("hero1")},
                               {DotType::Hero2, Picture("hero2")},
                               {DotType::Hero3, Picture("hero3")},
                               {DotType::Hero4, Picture("hero4")}});
    }
    // The model as the literal says, with a piece per dot.
    void Show(const Rows& rows) {
        // The order matters: old pieces are destroyed, a frame removes them from the container,
        // the dots are loaded, and only then are pieces made from those dots.
        view->EmptyBoard();
        Frame();
        boardliteral::Load(view->Rules().GetDotsBoard(), rows);
        view->Rules().MakePieces();
    }
    void Frame() { stage.Frame(FRAME, nullptr); }
    // Passes whole frames until at least the given time is covered, so the time is rounded up:
    // 0.175 s is 10.5 frames and plays 11.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            Frame();
        }
    }
    Rows Board() const { return boardliteral::Render(view->Rules().GetDotsBoard()); }
    // Where a cell is drawn on the canvas.
    engine::Vec2 CanvasPointOf(int32_t row, int32_t col) const {
        // Goes through the container's matrix, so the point already includes its scale and offset
        // and can be given to the input as a pointer position. Cells are 1.5 units apart and rows
        // go down, so (2,5) starts out as (7.5, -3).
        const BoardPoint p = BoardGeometry::CellPosition(row, col);
        const engine::Vec3 at = container->WorldMatrix().Apply({p.x, p.y, 0});
        return {at.x, at.y};
    }
    std::vector<DotPiece*> LivePieces() const {
        std::vector<DotPiece*> live;
        for (size_t k = 0; k < container->childCount(); ++k) {
            engine::Object* child = container->GetChild(k);
            // The container also holds explosion effects, which have no DotPiece, and a destroyed
            // piece can stay a child until a later frame; neither may count as live.
            if (auto* piece = child->GetComponent<DotPiece>(); piece && !child->isBeingDestroyed()) {
                live.push_back(piece);
            }
        }
        return live;
    }
    // Every dot links a live piece standing (or on its way) to the dot's own cell, with its picture.
    void ExpectPiecesMatchTheModel() {
        // Positions are compared exactly, so a test that starts a fall or a swap has to run it to
        // its end before calling this. A failed ASSERT leaves only this helper, not the test that
        // called it.
        const auto& board = view->Rules().GetDotsBoard();
        EXPECT_EQ(LivePieces().size(), static_cast<size_t>(board.Rows() * board.Columns()));
        for (int32_t r = 0; r < board.Rows(); ++r) {
            for (int32_t c = 0; c < board.Columns(); ++c) {
                DotPiece* piece = view->PieceAt(r, c);
                ASSERT_TRUE(piece) << r << "," << c;
                const BoardPoint cell = BoardGeometry::CellPosition(r, c);
                EXPECT_EQ(piece->object()->localPosition(), (engine::Vec3{cell.x, cell.y, cell.z}))
                    << r << "," << c;
                const DotType type = board.GetDot(r, c)->Type;
                // A special dot takes its picture from the templates rather than from the pictures
                // given to Init, so only the normal colours are compared here.
                if (IsNormalDotType(type)) {
                    EXPECT_EQ(piece->Image()->sprite, view->GetDotSprite(type)) << r << "," << c;
                }
            }
        }
    }

    // Members are built in this order, and the stage needs the world to exist already.
    engine::World world;
    engine::Stage stage{world};
    // The fixed seed gives the same populated boards and refills on each run. A second MakeBoard
    // goes on with the same sequence instead of starting it again.
    SeededBoardRandom random{11};
    engine::Object* scene = nullptr;
    engine::Object* container = nullptr;
    DotsBoardView* view = nullptr;
    BoardTemplates templates;
};

TEST_F(BoardViewTest, PopulatedBoardShowsOnePiecePerDotAtItsCell) {
    ASSERT_TRUE(view->PopulateBoard());
    ExpectPiecesMatchTheModel();

    // Filling, emptying and filling again shows that emptying leaves nothing behind that would be
    // counted beside the new pieces.
    view->EmptyBoard();
    Frame();
    EXPECT_EQ(container->childCount(), 0u);
    EXPECT_FALSE(view->Rules().GetDot(3, 3)->Prefab) << "no dot keeps a link to a destroyed piece";
    ASSERT_TRUE(view->PopulateBoard());
    Frame();
    ExpectPiecesMatchTheModel();
}

TEST_F(BoardViewTest, BoardSizeIsConfigurationAndEffectsStayCentred) {
    MakeBoard(9, 6);
    ASSERT_TRUE(view->PopulateBoard());
    ExpectPiecesMatchTheModel();
    view->ShowHorizontalExplosionEffectOnTheGrid(2);
    view->ShowVerticalExplosionEffectOnTheGrid(1);
    // Effects are appended to the container after the pieces, so the last two children are the row
    // effect and the column effect, in the order of the calls.
    engine::Object* row = container->GetChild(container->childCount() - 2);
    engine::Object* column = container->GetChild(container->childCount() - 1);
    // Six columns span x 0 to 7.5, so a row effect sits at 3.75, and row 2 is at y -3. Nine rows
    // span y 0 to -12, so a column effect sits at -6, and column 1 is at x 1.5.
    EXPECT_EQ(row->localPosition(), (engine::Vec3{3.75f, -3.0f, 1.0f}));
    EXPECT_EQ(column->localPosition(), (engine::Vec3{1.5f, -6.0f, 1.0f}));
    Run(BoardTemplates::EFFECT_SECONDS + 0.1f);
    EXPECT_EQ(container->childCount(), 54u) << "effects remove themselves";
}

TEST_F(BoardViewTest, RefillDropsTheDotsAboveAndNewDotsFromAboveTheBoardWithAQuarticEaseOut) {
    // Column 2 reads C A C A - A C from the top. Removing its two lowest dots moves the special
    // one from row 4 to row 6 and C A C A to rows 2 to 5, which leaves rows 0 and 1 for new dots.
    Show({"ABCDABC", "CDABCDA", "ABCDABC", "CDABCDA", "AB-DABC", "CDABCDA", "ABCDABC"});
    view->Rules().RemoveDotFromBoard(5, 2);
    view->Rules().RemoveDotFromBoard(6, 2);
    // Kept only to compare addresses later; the piece itself is replaced by the refill and must
    // not be read through this pointer.
    const DotPiece* special = view->PieceAt(4, 2);
    view->FillInEmptyBoardDotsWithAnimation();
    EXPECT_EQ(Board()[6], "AB-DABC") << "the special dot fell two rows and kept its kind";
    EXPECT_EQ(Board()[2].substr(2, 1) + Board()[3].substr(2, 1) + Board()[4].substr(2, 1) +
                  Board()[5].substr(2, 1),
              "CACA")
        << "the column shifted down in its order";

    // The model is already in its final state here, so the dot is looked up at its new cell (6,2),
    // while its piece still stands at row 4, y -6, and has yet to fall to y -9.
    DotPiece* fallen = view->PieceAt(6, 2);
    DotPiece* entering = view->PieceAt(0, 2);
    EXPECT_NE(fallen, special) << "a moving dot gets a new piece";
    EXPECT_EQ(fallen->Image()->sprite, Picture("row")) << "the copy shows the special picture";
    EXPECT_EQ(fallen->object()->localPosition(), (engine::Vec3{3.0f, -6.0f, 1.0f}))
        << "starts at its old cell";
    EXPECT_EQ(entering->object()->localPosition(), (engine::Vec3{3.0f, 1.5f, 1.0f})) << "starts above row 0";

    // A tween waits for the frame after the one it started in; then half of 0.35 s in, a quartic
    // ease-out has covered 15/16 of the way.
    Frame();
    Run(DotsBoardView::FALL_SECONDS / 2);
    // Turns the height into the share of the fall from -6 to -9 that is done: 15/16 is y -8.8125.
    // The tolerance is needed because whole frames overshoot the half: 11 frames are about 0.183
    // s, where the curve gives about 0.95.
    const float covered = (fallen->object()->localPosition().y - -6.0f) / (-9.0f - -6.0f);
    EXPECT_NEAR(covered, 1.0f - 1.0f / 16.0f, 0.06f);
    Run(DotsBoardView::FALL_SECONDS);
    ExpectPiecesMatchTheModel();
}

TEST_F(BoardViewTest, PressSelectsThePieceUnderThePointerUnlessAPanelCoversIt) {
    ASSERT_TRUE(view->PopulateBoard());
    EXPECT_EQ(view->CellAt(CanvasPointOf(2, 5)), DotPosition(2, 5));
    EXPECT_FALSE(view->CellAt({-1000, 0})) << "off the board";

    engine::Input::PointerPressed(CanvasPointOf(2, 5));
    Frame();
    engine::Input::BeginFrame();
    EXPECT_TRUE(view->PieceAt(2, 5)->IsSelected);
    // The swap starts from the selected dot, so this only works after the press above; the left
    // neighbour of (2,5) is (2,4).
    auto pair = view->Rules().GetDotsToSwap(Direction::LEFT);
    ASSERT_TRUE(pair && pair->IsComplete());
    EXPECT_EQ(pair->DestinationDot->Position, DotPosition(2, 4));

    EXPECT_TRUE(view->PressAt(CanvasPointOf(6, 0)));
    EXPECT_FALSE(view->PieceAt(2, 5)->IsSelected) << "a second press deselects the first piece";

    engine::Object* modal = world.CreateObject("Modal");
    // The panel is created after the board and covers the cells. Cell (0,0) still has its piece,
    // so the refused press comes from the panel and not from an empty spot.
    engine::SetSize(modal, {1080, 1920});
    modal->AddComponent<engine::Image>(engine::Color::Rgb(0x202020));
    EXPECT_FALSE(view->PressAt(CanvasPointOf(0, 0)));
    EXPECT_FALSE(view->PieceAt(0, 0)->IsSelected);
}

struct SwipeCase {
    engine::Vec2 delta;
    Direction direction;
};

TEST(SwipeDirection, MostlyStraightSwipesGiveTheirDirectionOthersStationary) {
    const float half = 0.5f;
    // With half as the sine of 30 degrees, this is the cosine, about 0.866. The last case is
    // therefore the swipe (5, 8.66), which shows that the limit itself already counts as
    // STATIONARY.
    const float rest = std::sqrt(1 - half * half);
    const std::vector<SwipeCase> cases = {
        {{0, 40}, Direction::UP},
        {{10, -80}, Direction::DOWN},
        {{-30, 5}, Direction::LEFT},
        {{90, -20}, Direction::RIGHT},
        {{0, 0}, Direction::STATIONARY},
        {{50, 50}, Direction::STATIONARY},
        {{half * 10, rest * 10}, Direction::STATIONARY}, // exactly 30 degrees from the vertical
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DotsBoardView::SwipeDirection({200, 300}, engine::Vec2{200, 300} + c.delta), c.direction)
            << c.delta.x << "," << c.delta.y;
    }
}

TEST_F(BoardViewTest, MoveWithoutAMatchIsSwappedBack) {
    MakeBoard(4, 4);
    // Swapping the first two dots gives B A C D in row 0 and makes no run of three in a row or a
    // column, so the move has to be undone.
    Show({"ABCD", "CDAB", "ABCD", "CDAB"});
    DotsToSwap pair{view->Rules().GetDot(0, 0), view->Rules().GetDot(0, 1)};
    view->StartRoutine(view->PlayMove(pair));
    EXPECT_EQ(Board()[0], "BACD") << "the model follows the swap at once";
    Run(1.0f);
    EXPECT_FALSE(view->LastMove().matched);
    EXPECT_EQ(Board()[0], "ABCD");
    ExpectPiecesMatchTheModel();
}

TEST_F(BoardViewTest, MoveRemovesItsRunsThroughTheCascadeAndCollectsEveryRemovedDot) {
    int pops = 0;
    view->onCellRemovedEffect = [&] { ++pops; };
    // Moving the A at (1,2) up completes A A A in row 0.
    Show({"AABDABC", "CDACCDA", "ABCDABC", "CDABCDA", "ABCDABC", "CDABCDA", "ABCDABC"});
    DotsToSwap pair{view->Rules().GetDot(1, 2), view->Rules().GetDot(0, 2)};
    view->StartRoutine(view->PlayMove(pair));
    // Refills may complete further runs, so the time leaves room for several rounds and the checks
    // below use lower bounds. Only the first round is fixed by the position: it removes the three
    // A dots.
    Run(4.0f);
    const auto& outcome = view->LastMove();
    EXPECT_TRUE(outcome.matched);
    EXPECT_GE(outcome.rounds, 1);
    ASSERT_GE(outcome.removed.size(), 3u);
    EXPECT_EQ(outcome.removed[0].Type, DotType::Hero1);
    EXPECT_GE(pops, 3);
    EXPECT_TRUE(view->Rules().GetDotsBoard().FindDotsBoardMatches().empty()) << "the cascade ran to its end";
    ExpectPiecesMatchTheModel();
}

TEST_F(BoardViewTest, SwappedSpecialDotAlwaysCountsAsAMatch) {
    MakeBoard(4, 4);
    Show({"ABCD", "CoAB", "ABCD", "CDAB"});
    // After the swap no three equal dots stand in line, so the match comes from the bomb alone.
    // From (1,2) its square covers rows 0 to 2 and columns 1 to 3, nine cells that all lie on the
    // 4 by 4 board.
    DotsToSwap pair{view->Rules().GetDot(1, 1), view->Rules().GetDot(1, 2)};
    view->StartRoutine(view->PlayMove(pair));
    Run(3.0f);
    EXPECT_TRUE(view->LastMove().matched);
    EXPECT_GE(view->LastMove().removed.size(), 9u) << "the bomb's square, from its new cell";
    ExpectPiecesMatchTheModel();
}

TEST_F(BoardViewTest, BoardWithoutMovesIsRebuiltWithAWarning) {
    MakeBoard(4, 4);
    Show({"ABCD", "CDAB", "ABCD", "CDAB"});
    engine::LogCapture log;
    int overlays = 0;
    view->StartRoutine(view->NoMovesAvailable([&] { ++overlays; }));
    Run(0.5f);
    EXPECT_TRUE(log.Contains("No available moves. Rerendering..."));
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(view->Rules().HasNormalDotAvailableMoves());
    ExpectPiecesMatchTheModel();

    // The same routine runs on the rebuilt board, which now has a move, so the callback must not
    // be called again and the count stays at one.
    view->StartRoutine(view->NoMovesAvailable([&] { ++overlays; }));
    Run(0.5f);
    EXPECT_EQ(overlays, 1) << "a board with a move is kept";
}

TEST_F(BoardViewTest, NoMovesOverlayShowsItsBackgroundAndTextWhenCreated) {
    engine::Object overlay("BoardNoMovesAvailable");
    engine::Object* bg = overlay.CreateChild("bg");
    engine::Object* label = overlay.CreateChild("lblNoMoves");
    // Both children start switched off, so finding them active in the copy proves that creating
    // the notice turned them on. The links and the text are set before Instantiate because the
    // copy takes them from here.
    bg->SetActive(false);
    label->SetActive(false);
    auto* notice = overlay.AddComponent<BoardNoMovesAvailable>();
    notice->bg = bg->AddComponent<engine::Image>();
    notice->lblNoMoves = label->AddComponent<engine::Label>();
    notice->text = "No moves left";

    engine::Object* shown = engine::Instantiate(overlay, container);
    Frame();
    auto* copy = shown->GetComponent<BoardNoMovesAvailable>();
    ASSERT_TRUE(copy && copy->bg && copy->lblNoMoves);
    EXPECT_EQ(copy->bg->object()->parent(), shown) << "the copy links its own background";
    EXPECT_TRUE(copy->bg->object()->activeSelf());
    EXPECT_TRUE(copy->lblNoMoves->object()->activeSelf());
    EXPECT_EQ(copy->lblNoMoves->text, "No moves left");
}

TEST_F(BoardViewTest, MissingPictureIsAWarningNotACrash) {
    engine::LogCapture log;
    // A second Init replaces the fixture's pictures with a list that names Hero1 twice and the
    // other colours not at all. Neither duplicate is picked: both a double and a missing colour
    // give the empty sprite.
    view->Init(container, {{DotType::Hero1, Picture("a")}, {DotType::Hero1, Picture("b")}});
    EXPECT_EQ(view->GetDotSprite(DotType::Hero1), engine::Sprite{});
    EXPECT_EQ(view->GetDotSprite(DotType::Hero2), engine::Sprite{});
    EXPECT_TRUE(log.Contains("2 pictures for dot type 6; give exactly one per colour"));
    EXPECT_TRUE(log.Contains("0 pictures for dot type 9"));
    EXPECT_TRUE(log.Contains("Init needs exactly one per colour")) << "and again when a picture is asked for";
}

} // namespace
