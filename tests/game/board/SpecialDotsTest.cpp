/*
 * Checks what removing matched dots leaves behind: which special dot a run turns into, in which
 * cell, and how many dots are reported as removed. Each board in the table is given as it stands
 * after the swap; HasMatchingDots finds the runs, and RemoveMatchedDots takes them together with
 * the move, if there was one. The last two tests cover flagged cells outside runs and the piece
 * that a newly placed special dot receives.
 */
#include <gtest/gtest.h>

#include "game/board/DotsBoardManager.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

using Rows = std::vector<std::string>;

// The cells of a swap that has already happened, so the dot first selected now lies at destination
// and the other one at selected.
struct Move {
    DotPosition selected;
    DotPosition destination;
};

struct RemovalCase {
    const char* name;
    Rows board; // as it stands after the swap
    std::optional<Move> move;
    // A draw of 0.2 picks the run's second cell, while 0.5 and 0.7 pick the third. For a run in
    // columns 3 to 6 that is column 4 or column 5.
    std::vector<float> draws; // the cascade's choice of cell for a run of four
    Rows expected;
    // Counts the dots taken off, including the one whose cell then receives a special dot: a run
    // of four counts 4 although three cells end up empty. A crossing cell counts once, so five
    // crossing three gives 5 + 3 - 1 = 7.
    size_t removed;
    friend void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }
};

class RemoveMatchedDotsTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveMatchedDotsTest, PlacesTheSpecialDotsOfItsRuns) {
    const auto& param = GetParam();
    boardliteral::ScriptedRandom random(param.draws);
    DotsBoardManager manager(static_cast<int32_t>(param.board.size()),
                             static_cast<int32_t>(param.board[0].size()), random);
    boardliteral::Load(manager.GetDotsBoard(), param.board);
    std::vector<DotsMatchedPosition> matches;
    // Fills matches for the call below, and stops the test if the board in the table has no run at
    // all.
    ASSERT_TRUE(manager.HasMatchingDots(matches));

    // The pair is rebuilt from the board after the swap, so its dots describe what now lies in the
    // two cells. Without a move the cascade rule chooses the cell.
    const auto removed = manager.RemoveMatchedDots(
        matches, param.move ? std::optional(boardliteral::PairAfterSwap(
                                  manager.GetDotsBoard(), param.move->selected, param.move->destination))
                            : std::nullopt);

    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), param.expected);
    EXPECT_EQ(removed.size(), param.removed);
}

// A horizontal run of four leaves a | and a vertical one a -, a run of five leaves a *, and two
// crossing runs of three leave an o where they cross. Crossing runs share one special dot: a four
// or five takes precedence over the bomb, and of two crossing fours the first one found wins, so
// the second draw of 0.7 leaves no mark in row 2. A run of six makes nothing itself, which is why
// its crossing with a three still yields the bomb.
INSTANTIATE_TEST_SUITE_P(
    Boards, RemoveMatchedDotsTest,
    testing::Values(
        // A dot moved down into row 2 completes its run of four there.
        RemovalCase{"VerticalSwapPutsTheLineDotWhereTheMovedDotLies",
                    {"BCDBC", "CDBCD", "AAAAB"},
                    Move{{1, 2}, {2, 2}},
                    {},
                    {"BCDBC", "CDBCD", "..|.B"},
                    4},
        RemovalCase{"DestinationDotMovedIntoTheRun",
                    {"BCDBC", "CDBCD", "AAAAB"},
                    Move{{2, 1}, {1, 1}},
                    {},
                    {"BCDBC", "CDBCD", ".|..B"},
                    4},
        RemovalCase{"VerticalRunOfFourMakesARowClearingDot",
                    {"AB", "AC", "AD", "AB", "CD"},
                    Move{{2, 1}, {2, 0}},
                    {},
                    {".B", ".C", "-D", ".B", "CD"},
                    4},
        // The selected dot's old cell is in the run's row but beside the run.
        RemovalCase{"HorizontalSwapBesideTheRunKeepsTheDotInsideIt",
                    {"BAAAA", "CDBCD"},
                    Move{{0, 0}, {0, 1}},
                    {},
                    {"B|...", "CDBCD"},
                    4},
        RemovalCase{"MoveThatDidNotMakeTheRunFallsBackToTheCascadeRule",
                    {"BAAAA", "CDBCD"},
                    Move{{1, 0}, {1, 1}},
                    {0.7f},
                    {"B..|.", "CDBCD"},
                    4},
        RemovalCase{
            "CascadeRunOfFourFromColumnThreeSecondCell", {"BCDAAAA"}, std::nullopt, {0.2f}, {"BCD.|.."}, 4},
        RemovalCase{
            "CascadeRunOfFourFromColumnThreeThirdCell", {"BCDAAAA"}, std::nullopt, {0.5f}, {"BCD..|."}, 4},
        RemovalCase{"RunOfFiveCrossingARunOfThreeMakesOneSameTypeDot",
                    {"BCADB", "AAAAA", "CDABC"},
                    std::nullopt,
                    {},
                    {"BC.DB", "..*..", "CD.BC"},
                    7},
        RemovalCase{"SeparateRunsOfThreeMakeNothing",
                    {"AAAB", "CDCD", "BBBA"},
                    std::nullopt,
                    {},
                    {"...B", "CDCD", "...A"},
                    6},
        RemovalCase{"RunOfSixLeavesItsCrossingToTheBomb",
                    {"BCADBC", "AAAAAA", "CDABCD"},
                    std::nullopt,
                    {},
                    {"BC.DBC", "..o...", "CD.BCD"},
                    8},
        RemovalCase{"LShapeMakesOneBombAtItsCorner",
                    {"AAAB", "ACDC", "ADCD"},
                    std::nullopt,
                    {},
                    {"o..B", ".CDC", ".DCD"},
                    5},
        RemovalCase{"CrossOfTwoRunsOfThreeMakesOneBomb",
                    {"BAC", "AAA", "CAB"},
                    std::nullopt,
                    {},
                    {"B.C", ".o.", "C.B"},
                    5},
        RemovalCase{"TwoCrossingRunsOfFourMakeTheFirstRunsDotOnly",
                    {"BACD", "AAAA", "CADB", "DABC"},
                    std::nullopt,
                    {0.2f, 0.7f},
                    {"B.CD", ".|..", "C.DB", "D.BC"},
                    7},
        RemovalCase{"RunOfFourCrossingARunOfThreeMakesOnlyItsLineDot",
                    {"BACD", "AAAA", "CADB"},
                    std::nullopt,
                    {0.7f},
                    {"B.CD", "..|.", "C.DB"},
                    6}),
    [](const auto& info) { return info.param.name; });

// The second list marks flagged cells with x: the - at (0, 1) and the C at (1, 0). Both are
// removed as single cells in row order, and no special dot is made from them. Removing the - does
// not clear its row, since A and B stay.
TEST(RemoveMatchedDots, FlaggedCellsOutsideRunsAreRemovedOnce) {
    boardliteral::ScriptedRandom random;
    DotsBoardManager manager(2, 3, random);
    boardliteral::Load(manager.GetDotsBoard(), {"A-B", "CDC"}, {".x.", "x.."});
    std::vector<DotsMatchedPosition> matches;
    ASSERT_TRUE(manager.HasMatchingDots(matches));
    const auto removed = manager.RemoveMatchedDots(matches, std::nullopt);
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), (Rows{"A.B", ".DC"}));
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].Type, DotType::HorizontalExplosion);
    // With no matches there is nothing to remove, and the result is empty.
    EXPECT_TRUE(manager.RemoveMatchedDots({}, std::nullopt).empty());
}

// The board is loaded without pieces, so the count of 1 belongs to the bomb alone, placed at the
// corner of the L.
TEST(RemoveMatchedDots, PlacedSpecialDotGetsAPieceAndAPressAction) {
    boardliteral::ScriptedRandom random;
    boardliteral::RecordingPieces pieces;
    DotsBoardManager manager(3, 4, random);
    boardliteral::Load(manager.GetDotsBoard(), {"AAAB", "ACDC", "ADCD"});
    manager.SetPieces(&pieces);
    std::vector<DotsMatchedPosition> matches;
    ASSERT_TRUE(manager.HasMatchingDots(matches));
    manager.RemoveMatchedDots(matches, std::nullopt);

    auto bomb = manager.GetDot(0, 0);
    ASSERT_TRUE(bomb && bomb->Prefab);
    EXPECT_EQ(pieces.made, 1);
    // A bomb that carried the flag would be reported as a match by the next search and vanish at
    // once.
    EXPECT_FALSE(bomb->HasToExplode);
    bomb->Prefab->OnPointerDown();
    EXPECT_TRUE(bomb->Prefab->IsSelected);
    // The cell to the right was emptied by the removal, so just the selected side of the pair is
    // read.
    EXPECT_EQ(manager.GetDotsToSwap(Direction::RIGHT)->SelectedDot->Type, DotType::BombExplosion);
}

} // namespace
