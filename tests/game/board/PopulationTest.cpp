#include <gtest/gtest.h>

#include "game/board/DotsBoardManager.h"
#include "game/board/SeededBoardRandom.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

using Rows = std::vector<std::string>;

// The rows must not be empty, because the column count is read from rows[0]. No pieces are
// attached, so a test that needs them calls SetPieces on the result.
DotsBoardManager ManagerFor(const Rows& rows, BoardRandom& random) {
    DotsBoardManager manager(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()), random);
    boardliteral::Load(manager.GetDotsBoard(), rows);
    return manager;
}

struct PopulateCase {
    int32_t rows;
    int32_t columns;
    uint32_t seed;
    friend void PrintTo(const PopulateCase& c, std::ostream* out) {
        *out << c.rows << "x" << c.columns << " seed " << c.seed;
    }
};

class PopulateBoardTest : public testing::TestWithParam<PopulateCase> {};

TEST_P(PopulateBoardTest, FreshBoardHasNoRunAMoveNoSpecialDotAndAPiecePerDot) {
    const auto& param = GetParam();
    SeededBoardRandom random(param.seed);
    boardliteral::RecordingPieces pieces;
    DotsBoardManager manager(param.rows, param.columns, random);
    // Has to come before PopulateBoard, which makes the pieces while it fills the board.
    manager.SetPieces(&pieces);
    ASSERT_TRUE(manager.PopulateBoard());

    EXPECT_TRUE(manager.GetDotsBoard().FindDotsBoardMatches().empty())
        << testing::PrintToString(boardliteral::Render(manager.GetDotsBoard()));
    EXPECT_TRUE(manager.HasNormalDotAvailableMoves());
    EXPECT_FALSE(manager.HasSpecialDotAvailableMoves());
    // A 7 by 7 board must count exactly 49. A candidate board that was thrown away after making
    // pieces would push the count higher.
    EXPECT_EQ(pieces.made, param.rows * param.columns) << "pieces are made once, for the board kept";
    for (int32_t r = 0; r < param.rows; ++r) {
        for (int32_t c = 0; c < param.columns; ++c) {
            const auto dot = manager.GetDot(r, c);
            // Stops the test at an empty cell, since the lines below read through the optional.
            ASSERT_TRUE(dot);
            EXPECT_TRUE(IsNormalDotType(dot->Type));
            EXPECT_FALSE(dot->HasToExplode);
            EXPECT_TRUE(pieces.IsAlive(dot->Prefab));
        }
    }
}

// 2 by 3 and 3 by 2 are the smallest shapes that can hold a move: three cells along a line and a
// second line to swap from.
INSTANTIATE_TEST_SUITE_P(Sizes, PopulateBoardTest,
                         testing::Values(PopulateCase{7, 7, 1}, PopulateCase{7, 7, 2}, PopulateCase{7, 7, 77},
                                         PopulateCase{9, 9, 5}, PopulateCase{2, 3, 3}, PopulateCase{3, 2, 4},
                                         PopulateCase{5, 8, 6}));

TEST(PopulateBoard, SameSeedGivesTheSameBoard) {
    // Two generators are needed, because populating one board uses up draws and would leave a
    // shared generator in a different state for the second.
    SeededBoardRandom first(42), second(42);
    DotsBoardManager a(7, 7, first), b(7, 7, second);
    ASSERT_TRUE(a.PopulateBoard());
    ASSERT_TRUE(b.PopulateBoard());
    EXPECT_EQ(boardliteral::Render(a.GetDotsBoard()), boardliteral::Render(b.GetDotsBoard()));
}

// A move needs at least three cells one way and two the other. 1 by 7 lacks the second line and 2
// by 2 lacks the length, so both are refused before a dot is placed.
TEST(PopulateBoard, BoardTooSmallForAnyMoveIsRefusedAndLeftAlone) {
    SeededBoardRandom random(1);
    for (auto [rows, columns] : {std::pair{1, 7}, std::pair{2, 2}, std::pair{7, 1}, std::pair{0, 0}}) {
        DotsBoardManager manager(rows, columns, random);
        EXPECT_FALSE(manager.PopulateBoard()) << rows << "x" << columns;
        for (const auto& cell : manager.GetDotsBoard().GetBoard()) {
            EXPECT_FALSE(cell);
        }
    }
}

// Nine dots of one colour form runs in each row and column, so no attempt can succeed. The false
// result shows that the number of attempts is bounded.
TEST(PopulateBoard, GeneratorThatOnlyMakesRunsGivesUpInsteadOfHanging) {
    boardliteral::ScriptedRandom random({0.1f}); // every dot Hero1
    DotsBoardManager manager(3, 3, random);
    EXPECT_FALSE(manager.PopulateBoard());
}

// The colour is the quarter that the draw falls in, with the lower bound included: 0.2499 is still
// Hero1 and 0.25 is already Hero2. The draw 1.0 lies past the last quarter and must still give
// Hero4 rather than a type beyond it.
TEST(GetRandomizedDot, QuartersOfTheUnitIntervalGiveTheFourColours) {
    const std::vector<std::pair<float, DotType>> cases = {
        {0.0f, DotType::Hero1}, {0.2499f, DotType::Hero1}, {0.25f, DotType::Hero2}, {0.4999f, DotType::Hero2},
        {0.5f, DotType::Hero3}, {0.7499f, DotType::Hero3}, {0.75f, DotType::Hero4}, {1.0f, DotType::Hero4}};
    for (const auto& [u, type] : cases) {
        boardliteral::ScriptedRandom random({u});
        DotsBoardManager manager(1, 1, random);
        // Position (4, 2) lies outside this 1 by 1 board. The method just records the position it
        // is given and does not place the dot.
        const Dot dot = manager.GetRandomizedDot(4, 2);
        EXPECT_EQ(dot.Type, type) << u;
        EXPECT_EQ(dot.Position, DotPosition(4, 2));
        EXPECT_FALSE(dot.Prefab || dot.HasToExplode);
    }
}

TEST(SwapDots, SwappingTwiceWithTheSamePairRestoresTheBoard) {
    boardliteral::ScriptedRandom random;
    auto manager = ManagerFor({"AB", "CD"}, random);
    // The pair holds copies taken before the first swap. The second swap can undo the first only
    // because SwapDots uses the pair for its positions and exchanges what the board holds there
    // now; writing back the copied dots would leave "CB", "AD" in place.
    const DotsToSwap pair{manager.GetDot(0, 0), manager.GetDot(1, 0)};
    manager.SwapDots(pair);
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"CB", "AD"}));
    EXPECT_EQ(manager.GetDot(1, 0)->Position, DotPosition(1, 0)) << "a moved record takes its new cell";
    manager.SwapDots(pair);
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"AB", "CD"}));
}

// Two ways for a swap to be impossible: the pair lacks its second dot, or it carries a dot for (0,
// 1) although that cell is empty on the board. The second case shows that the board is consulted,
// not just the pair.
TEST(SwapDots, PairWithAMissingOrEmptyCellChangesNothing) {
    boardliteral::ScriptedRandom random;
    auto manager = ManagerFor({"A.", "CD"}, random);
    manager.SwapDots(DotsToSwap{manager.GetDot(0, 0), std::nullopt});
    manager.SwapDots(
        DotsToSwap{manager.GetDot(0, 0), Dot{DotType::Hero2, DotPosition(0, 1), nullptr, false}});
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"A.", "CD"}));
}

// The positions come run by run, the row before the column, so the centre (1, 1) appears twice
// among six entries. Removal must skip the cell once it is empty and return five dots.
TEST(RemoveMatchedDotsFromBoard, CrossingCellListedTwiceIsRemovedOnce) {
    boardliteral::ScriptedRandom random;
    boardliteral::RecordingPieces pieces;
    auto manager = ManagerFor({"BAC", "AAA", "CAB"}, random);
    manager.SetPieces(&pieces);
    std::vector<DotsMatchedPosition> matches;
    ASSERT_TRUE(manager.HasMatchingDots(matches));
    const auto positions = DotsBoardManager::GetDotsPositions(matches);
    const std::vector<DotPosition> expected = {{1, 0}, {1, 1}, {1, 2}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(manager.RemoveMatchedDotsFromBoard(positions).size(), 5u);
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"B.C", "...", "C.B"}));
}

// Within a column the lower empty cell gets its draw first, and in one row the left cell comes
// before the right. In TwoLowestCellsOfAColumn, 0.9 therefore puts D in row 1 and 0.6 puts C in
// row 0, above the fallen A, C and -.
struct FillCase {
    const char* name;
    Rows board;
    std::vector<float> draws; // the new dots' colours, in scan order
    Rows expected;
    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class FillInEmptyBoardDotsTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillInEmptyBoardDotsTest, DotsFallInTheirOrderAndNewDotsFillTheTop) {
    const auto& param = GetParam();
    boardliteral::ScriptedRandom random(param.draws);
    auto manager = ManagerFor(param.board, random);
    manager.FillInEmptyBoardDots();
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), param.expected);
}

// Draws: 0.0 gives A, 0.3 B, 0.6 C, 0.9 D.
INSTANTIATE_TEST_SUITE_P(
    Boards, FillInEmptyBoardDotsTest,
    testing::Values(
        FillCase{"TwoLowestCellsOfAColumn",
                 {"AB", "CD", "-B", ".A", ".C"},
                 {0.9f, 0.6f},
                 {"CB", "DD", "AB", "CA", "-C"}},
        FillCase{"GapsBetweenDots", {"A", ".", "B", ".", "C"}, {0.3f, 0.0f}, {"A", "B", "A", "B", "C"}},
        FillCase{"WholeRowScannedLeftToRight", {"AB", ".."}, {0.6f, 0.9f}, {"CD", "AB"}},
        FillCase{"FullBoardDrawsNothing", {"AB", "CD"}, {0.6f}, {"AB", "CD"}}),
    [](const auto& info) { return info.param.name; });

// Without animation a fallen dot gets no replacement piece. Its old one is destroyed, so the
// record that lands in row 1 must have its pointer cleared as well.
TEST(FillInEmptyBoardDots, FallenDotWithAPieceLosesItInsteadOfPointingAtAGonePiece) {
    boardliteral::ScriptedRandom random;
    boardliteral::RecordingPieces pieces;
    auto manager = ManagerFor({"A", "."}, random);
    auto dot = manager.GetDot(0, 0);
    dot->Prefab = pieces.MakePiece(dot->Type, dot->Position);
    // GetDot returned a copy, so the piece has to be written back to the board.
    manager.GetDotsBoard().SetDot(dot, 0, 0);
    manager.SetPieces(&pieces);
    manager.FillInEmptyBoardDots();
    EXPECT_EQ(pieces.destroyed, 1);
    EXPECT_EQ(manager.GetDot(1, 0)->Prefab, nullptr);
}

// Falls are logged from the bottom of the column upwards, and a new dot starts from row -1, just
// above the board. Column 1 is full, so it must add no falls: the four expected ones all belong to
// column 0.
TEST(FillInEmptyBoardDotsWithAnimation, EveryMovedOrNewDotGetsANewFallingPiece) {
    boardliteral::ScriptedRandom random({0.9f, 0.3f});
    boardliteral::RecordingPieces pieces;
    auto manager = ManagerFor({"AB", "oD", ".C", ".B"}, random);
    manager.SetPieces(&pieces);
    // Kept to ask later whether these pieces are still alive. The test does not read through the
    // pointers after the fill.
    std::vector<const DotPrefab*> oldPieces;
    for (int32_t r = 0; r < 2; ++r) {
        auto dot = manager.GetDot(r, 0);
        dot->Prefab = pieces.MakePiece(dot->Type, dot->Position);
        oldPieces.push_back(dot->Prefab);
        manager.GetDotsBoard().SetDot(dot, r, 0);
    }

    manager.FillInEmptyBoardDotsWithAnimation();

    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"BB", "DD", "AC", "oB"}));
    const std::vector<std::tuple<DotType, DotPosition, DotPosition>> expectedFalls = {
        {DotType::BombExplosion, {1, 0}, {3, 0}},
        {DotType::Hero1, {0, 0}, {2, 0}},
        {DotType::Hero4, {-1, 0}, {1, 0}},
        {DotType::Hero2, {-1, 0}, {0, 0}},
    };
    ASSERT_EQ(pieces.falls.size(), expectedFalls.size());
    for (size_t k = 0; k < expectedFalls.size(); ++k) {
        const auto& [type, from, to] = expectedFalls[k];
        EXPECT_EQ(pieces.falls[k].type, type) << k;
        EXPECT_EQ(pieces.falls[k].from, from) << k;
        EXPECT_EQ(pieces.falls[k].to, to) << k;
    }
    for (const auto* old : oldPieces) {
        EXPECT_FALSE(pieces.IsAlive(old)) << "a moving dot gets a new piece and its old one goes";
    }
    for (int32_t r = 0; r < 4; ++r) {
        const auto dot = manager.GetDot(r, 0);
        ASSERT_TRUE(dot->Prefab && pieces.IsAlive(dot->Prefab)) << r;
        dot->Prefab->OnPointerDown();
        // RIGHT is used because a dot in column 0 has a neighbour there in each row. The selected
        // position must be the cell where the dot landed, not the one it fell from.
        EXPECT_EQ(manager.GetDotsToSwap(Direction::RIGHT)->SelectedDot->Position, DotPosition(r, 0))
            << "the new piece selects its dot";
    }
}

// The manager keeps one selection. After the second press the pair must start from (5, 6), so UP
// leads to (4, 6); a leftover selection at (2, 3) would give a different pair.
TEST(onPointerDownCallback, PressingASecondPieceDeselectsTheFirst) {
    SeededBoardRandom random(3);
    boardliteral::RecordingPieces pieces;
    DotsBoardManager manager(7, 7, random);
    manager.SetPieces(&pieces);
    ASSERT_TRUE(manager.PopulateBoard());
    DotPrefab* first = manager.GetDot(2, 3)->Prefab;
    DotPrefab* second = manager.GetDot(5, 6)->Prefab;
    first->OnPointerDown();
    EXPECT_TRUE(first->IsSelected);
    second->OnPointerDown();
    EXPECT_FALSE(first->IsSelected);
    EXPECT_TRUE(second->IsSelected);
    const auto pair = manager.GetDotsToSwap(Direction::UP);
    ASSERT_TRUE(pair && pair->IsComplete());
    EXPECT_EQ(pair->DestinationDot->Position, DotPosition(4, 6));
}

} // namespace
