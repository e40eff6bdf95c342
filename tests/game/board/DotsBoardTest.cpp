/*
 * Pins down the rules of the bare board: finding runs, handing out copies, ignoring cells outside
 * the grid, pairing dots for a swap and counting types. Boards come from text literals, and search
 * results are turned into strings so that one comparison checks content and order together. The
 * search is more than a query, because it also clears the flags it reports.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/board/DotPrefab.h"
#include "game/board/DotsBoard.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

// Writes each match as "(row,column)-(row,column) " with a trailing space, which the expected
// strings therefore carry too. A single flagged cell has the same start and end.
std::string Describe(const std::vector<DotsMatchedPosition>& matches) {
    std::ostringstream out;
    for (const auto& m : matches) {
        out << "(" << m.StartingMatchPosition.Row << "," << m.StartingMatchPosition.Column << ")-("
            << m.EndingMatchPosition.Row << "," << m.EndingMatchPosition.Column << ") ";
    }
    return out.str();
}

struct MatchCase {
    // Also becomes part of the generated test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> flags;
    std::string expected;
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }
};

class FindDotsBoardMatchesTest : public testing::TestWithParam<MatchCase> {};

TEST_P(FindDotsBoardMatchesTest, FindsRunsThenFlaggedCellsAndClearsEveryFlag) {
    const auto& param = GetParam();
    DotsBoard board = boardliteral::Make(param.rows, param.flags);
    EXPECT_EQ(Describe(board.FindDotsBoardMatches()), param.expected);
    // Rendered after the search on purpose: a flag left standing would be reported once more by
    // the next search.
    for (const auto& row : boardliteral::RenderFlags(board)) {
        EXPECT_EQ(row.find('x'), std::string::npos) << "a flag survived the search";
    }
}

// The expected strings fix the order of results: row runs from the top, then column runs from the
// left, then flagged cells that lie in no run. Crossing runs are both listed, as in the L shape,
// where (0,0) belongs to two entries. A flagged dot inside a run adds no entry of its own.
INSTANTIATE_TEST_SUITE_P(
    Boards, FindDotsBoardMatchesTest,
    testing::Values(
        MatchCase{"RunAtLeftEdgeAndAPairThatIsNoRun", {"AAACC", "BCBDB", "CDCBD"}, {}, "(0,0)-(0,2) "},
        MatchCase{"RunTouchingRightEdge", {"BCAAA", "CDBCD"}, {}, "(0,2)-(0,4) "},
        MatchCase{"RunTouchingBottomEdge", {"AB", "CB", "DB"}, {}, "(0,1)-(2,1) "},
        MatchCase{"SpecialDotBreaksARow", {"AA-AA", "BB|BB"}, {}, ""},
        MatchCase{"EqualSpecialDotsMakeNoRun", {"---", "ooo"}, {}, ""},
        MatchCase{"SpecialDotBreaksAColumn", {"A", "A", "*", "A", "A"}, {}, ""},
        MatchCase{"RunOfSixIsOneEntry", {"AAAAAA"}, {}, "(0,0)-(0,5) "},
        MatchCase{"RunOfFourAndFive", {"BAAAAC", "CBBBBB"}, {}, "(0,1)-(0,4) (1,1)-(1,5) "},
        MatchCase{"LShapeSharesItsCorner", {"AAA", "ABC", "ACB"}, {}, "(0,0)-(0,2) (0,0)-(2,0) "},
        MatchCase{"CrossSharesItsMiddle", {"BAC", "AAA", "CAB"}, {}, "(1,0)-(1,2) (0,1)-(2,1) "},
        MatchCase{"HorizontalRunsFirstThenColumnsLeftToRight",
                  {"DCBBB", "ACDAC", "ADBDC", "ADCAC"},
                  {},
                  "(0,2)-(0,4) (1,0)-(3,0) (1,4)-(3,4) "},
        MatchCase{"FlaggedDotInsideARowRun", {"AAAB"}, {"x..."}, "(0,0)-(0,2) "},
        MatchCase{"FlaggedDotInsideAColumnRun", {"AB", "AC", "AD"}, {"x.", "..", ".."}, "(0,0)-(2,0) "},
        MatchCase{"FlaggedSpecialDotOutsideRuns", {"A-B"}, {".x."}, "(0,1)-(0,1) "},
        MatchCase{"FlaggedCellsComeLastInRowOrder",
                  {"ABCCC", "DABDA"},
                  {"x....", "...x."},
                  "(0,2)-(0,4) (0,0)-(0,0) (1,3)-(1,3) "},
        MatchCase{"EmptyCellsEndRuns", {"AA.AA", "BBB.C"}, {}, "(1,0)-(1,2) "}),
    [](const auto& info) { return info.param.name; });

TEST(DotsBoard, SecondSearchFindsTheSameRunsWithoutTheFlaggedCells) {
    DotsBoard board = boardliteral::Make({"AAAB", "CDCo"}, {"....", "...x"});
    EXPECT_EQ(Describe(board.FindDotsBoardMatches()), "(0,0)-(0,2) (1,3)-(1,3) ");
    // The search removes no dots, so the run of A is found again, while the flag on (1,3) was used
    // up by the first call.
    EXPECT_EQ(Describe(board.FindDotsBoardMatches()), "(0,0)-(0,2) ");
}

TEST(DotsBoard, GetDotHandsOutCopies) {
    DotsBoard board = boardliteral::Make({"AB", "C."});
    auto copy = board.GetDot(0, 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Type, DotType::Hero2);
    EXPECT_EQ(copy->Position, DotPosition(0, 1));

    copy->HasToExplode = true;
    EXPECT_FALSE(board.GetDot(0, 1)->HasToExplode) << "changing the copy changed the board";
    // Writing the copy back is the way to change a dot on the board.
    board.SetDot(copy, 0, 1);
    EXPECT_TRUE(board.GetDot(0, 1)->HasToExplode);

    auto later = board.GetDot(0, 0);
    board.SetDot(Dot{DotType::Hero4, {}, nullptr, false}, 0, 0);
    EXPECT_EQ(later->Type, DotType::Hero1) << "a later change of the board reached an old copy";
}

TEST(DotsBoard, OutsideTheGridAndEmptyCellsGiveNothing) {
    DotsBoard board = boardliteral::Make({"AB", "C."});
    // On this 2 by 2 board (1,1) is an empty cell, while the other two calls miss the grid by one;
    // callers get the same empty answer for both.
    EXPECT_FALSE(board.GetDot(1, 1));
    EXPECT_FALSE(board.GetDot(-1, 0));
    EXPECT_FALSE(board.GetDot(0, 2));

    // Writes outside the grid are dropped without an error, so the rendered board stays as it was.
    board.SetDot(Dot{DotType::Hero4, {}, nullptr, false}, 2, 0);
    board.SetDot(Dot{DotType::Hero4, {}, nullptr, false}, 0, -1);
    EXPECT_EQ(boardliteral::Render(board), (std::vector<std::string>{"AB", "C."}));

    EXPECT_FALSE(board.AreDotsTheSameType(0, 0, 0, -1));
    EXPECT_FALSE(board.AreDotsTheSameType(1, 1, 1, 1)) << "two empty cells are not of one type";
    EXPECT_FALSE(board.AreDotsTheSameType(DotType::Hero1, 5, 5));
    EXPECT_TRUE(board.AreDotsTheSameType(DotType::Hero3, 1, 0));
}

TEST(DotsBoard, SetDotGivesTheRecordItsCellAndRemoveEmptiesTheNamedCell) {
    DotsBoard board(2, 2);
    // The record arrives naming (9,9), and SetDot replaces that with the cell it is stored in.
    board.SetDot(Dot{DotType::Hero1, DotPosition(9, 9), nullptr, false}, 1, 0);
    EXPECT_EQ(board.GetDot(1, 0)->Position, DotPosition(1, 0));

    // The cell named by the record is emptied whatever it holds.
    board.RemoveDotFromBoard(Dot{DotType::Hero3, DotPosition(1, 0), nullptr, false});
    EXPECT_FALSE(board.GetDot(1, 0));
    // A cell outside the grid and an empty record both have to be accepted quietly.
    board.RemoveDotFromBoard(Dot{DotType::Hero3, DotPosition(-1, 0), nullptr, false});
    board.RemoveDotFromBoard(std::nullopt);
}

TEST(DotsBoard, GetDotsToSwapFollowsTheSelectedPiece) {
    DotsBoard board = boardliteral::Make({"AB", "CD"});
    EXPECT_FALSE(board.GetDotsToSwap(Direction::RIGHT)) << "no piece is selected";

    DotPrefab first, second;
    for (auto [piece, r, c] : {std::tuple{&first, 0, 0}, std::tuple{&second, 1, 1}}) {
        // GetDot returns a copy, so the piece reaches the board only when the changed record is
        // set again.
        auto dot = board.GetDot(r, c);
        dot->Prefab = piece;
        board.SetDot(dot, r, c);
    }
    second.IsSelected = true;
    auto left = board.GetDotsToSwap(Direction::LEFT);
    ASSERT_TRUE(left && left->IsComplete());
    EXPECT_EQ(left->SelectedDot->Position, DotPosition(1, 1));
    EXPECT_EQ(left->DestinationDot->Position, DotPosition(1, 0));

    // One piece is selected at a time, so the selection moves from (1,1) to (0,0) before the next
    // question.
    first.IsSelected = true;
    second.IsSelected = false;
    // A move off the grid still yields a pair, but one without a destination. Callers have to test
    // for completeness and not just for a result.
    auto up = board.GetDotsToSwap(Direction::UP);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->SelectedDot->Type, DotType::Hero1);
    EXPECT_FALSE(up->DestinationDot) << "row 0 has nothing above it";
    EXPECT_FALSE(board.GetDotsToSwap(Direction::STATIONARY)->DestinationDot);

    // Clears the mark on the pieces themselves, after which the board finds no selected dot and
    // returns no pair at all.
    board.UnselectAllDots();
    EXPECT_FALSE(first.IsSelected);
    EXPECT_FALSE(board.GetDotsToSwap(Direction::DOWN));
}

TEST(DotsBoard, OccurencesKeepTheirFixedOrderAndCountOnlyColours) {
    DotsBoard board = boardliteral::Make({"DDA", "-B.", "Do*"});
    const auto occurences = board.GetDotTypeOccurences();
    // Hero3 keeps its place with a count of 0, so an index means the same type on every board. The
    // special dots '-', 'o' and '*' appear in no entry.
    const std::array<DotTypeOccurences, 4> expected{
        {{DotType::Hero1, 1}, {DotType::Hero2, 1}, {DotType::Hero3, 0}, {DotType::Hero4, 3}}};
    EXPECT_EQ(occurences, expected);
    EXPECT_EQ(board.GetNumberOfNormalDotInGrid(), 6) << "five colours and one empty cell";
}

} // namespace
