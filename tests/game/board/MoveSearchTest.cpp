/*
 * Checks how the manager decides whether a board still has a move, from the whole answer down to
 * its helpers. The boards in the table go through the three yes-or-no queries. The later tests
 * call the steps underneath directly: cutting a window of cells out of the board, testing a list
 * of numbers for gaps, and judging whether dots of one type are one swap from a line.
 */
#include <gtest/gtest.h>

#include "game/board/DotsBoardManager.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

using Rows = std::vector<std::string>;

struct MoveCase {
    const char* name;
    Rows board;
    // True when three dots of one type are one swap from a line. Special dots count as a type here
    // too: "--B-" has three of a kind in columns 0, 1 and 3, so it expects true.
    bool normal;
    // One special dot anywhere is enough, with no line needed: the lone | in the middle of an
    // otherwise stuck board gives true.
    bool special;
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class AvailableMovesTest : public testing::TestWithParam<MoveCase> {};

TEST_P(AvailableMovesTest, WindowsFindTheMovesOneSwapCanMake) {
    const auto& param = GetParam();
    boardliteral::ScriptedRandom random;
    DotsBoardManager manager(static_cast<int32_t>(param.board.size()),
                             static_cast<int32_t>(param.board[0].size()), random);
    boardliteral::Load(manager.GetDotsBoard(), param.board);
    EXPECT_EQ(manager.HasNormalDotAvailableMoves(), param.normal);
    EXPECT_EQ(manager.HasSpecialDotAvailableMoves(), param.special);
    EXPECT_EQ(manager.HasAnyAvailableMove(), param.normal || param.special);
}

// The two alternating rows keep equal letters two columns apart, so a window of 2 by 4 or 4 by 2
// cells holds at most two of a colour, one short of a move.
const Rows NO_MOVE = {"ABCDA", "CDABC", "ABCDA", "CDABC", "ABCDA"};

// LastColumnPairIsCovered guards the last vertical start, column 3 of 5: its window takes in the
// Bs at rows 0, 1 and 3 of column 4, which share a column and so need one swap.
INSTANTIATE_TEST_SUITE_P(
    Boards, AvailableMovesTest,
    testing::Values(
        MoveCase{"NoMoveAnywhere", NO_MOVE, false, false},
        // Columns 0, 1 and 3 are not consecutive, but one row holds all three.
        MoveCase{"RowWithItsLastDotOneSwapAway", {"AABA", "CDCD"}, true, false},
        // Columns 0, 1 and 2: the lower A can be swapped up.
        MoveCase{"LowerDotSwappedUpIntoTheRow", {"AACD", "CDAB"}, true, false},
        MoveCase{"ThreeColumnsWithAGapAcrossTwoRowsFail", {"AABC", "CDBA"}, false, false},
        MoveCase{"OnlyMoveInTheLastRow", {"ABCDA", "CDABC", "ABCDA", "CDABC", "AABAD"}, true, false},
        MoveCase{"ColumnWithItsLastDotOneSwapAway", {"AC", "AD", "BC", "AD"}, true, false},
        MoveCase{"ThreeRowsWithAGapAcrossTwoColumnsFail", {"AC", "AD", "BB", "CA"}, false, false},
        MoveCase{"LastColumnPairIsCovered", {"ABCDB", "CDABB", "ABCDA", "CDABB", "ABCDA"}, true, false},
        MoveCase{"SpecialDotsOfOneKindCountAsAMove", {"--B-", "CDCD"}, true, true},
        MoveCase{"SpecialDotAloneKeepsTheBoardPlayable",
                 {"ABCDA", "CDABC", "AB|DA", "CDABC", "ABCDA"},
                 false,
                 true}),
    [](const auto& info) { return info.param.name; });

// A window starts at its dot and reaches right and down: 2 rows by 4 columns when horizontal, 4
// rows by 2 columns when vertical. It is clipped at the edges, and fewer than three cells along
// its length give an empty list, as at column 5 of 7.
struct WindowCase {
    int32_t row;
    int32_t col;
    bool horizontal;
    std::vector<DotPosition> cells; // expected, in row-major order
};

TEST(GetNeighbourDotsToCheck, WindowsShrinkAtTheEdgesAndVanishWhenTooShort) {
    boardliteral::ScriptedRandom random;
    DotsBoardManager manager(7, 7, random);
    boardliteral::Load(manager.GetDotsBoard(),
                       {"ABCDABC", "CDABCDA", "ABCDABC", "CDABCDA", "ABCDABC", "CDABCDA", "ABCDABC"});
    const std::vector<WindowCase> cases = {
        {0, 0, true, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {2, 4, true, {{2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}}},
        {6, 3, true, {{6, 3}, {6, 4}, {6, 5}, {6, 6}}},
        {0, 5, true, {}},
        {3, 0, false, {{3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}}},
        {4, 6, false, {{4, 6}, {5, 6}, {6, 6}}},
        {5, 0, false, {}},
    };
    for (const auto& c : cases) {
        std::vector<DotPosition> cells;
        for (const auto& dot : manager.GetNeighbourDotsToCheck(manager.GetDot(c.row, c.col), c.horizontal)) {
            EXPECT_EQ(dot.Type, manager.GetDot(dot.Position.Row, dot.Position.Column)->Type);
            cells.push_back(dot.Position);
        }
        EXPECT_EQ(cells, c.cells) << c.row << "," << c.col << (c.horizontal ? " horizontal" : " vertical");
    }
    EXPECT_TRUE(manager.GetNeighbourDotsToCheck(std::nullopt, true).empty());
}

TEST(IsListConsecutive, SortsInPlaceAndTellsWhetherTheValuesAreUnbroken) {
    struct Case {
        std::vector<int> list;
        bool consecutive;
        std::vector<int> sorted;
    };
    const std::vector<Case> cases = {{{3, 1, 2}, true, {1, 2, 3}},
                                     {{3, 0, 1}, false, {0, 1, 3}},
                                     {{5}, true, {5}},
                                     {std::vector<int>{}, false, std::vector<int>{}}};
    // Copied by value because the call sorts the list it is given, while the table is const.
    for (auto c : cases) {
        EXPECT_EQ(DotsBoardManager::IsListConsecutive(c.list), c.consecutive);
        EXPECT_EQ(c.list, c.sorted);
    }
}

// Three unbroken lines are enough, and so are three dots in one line despite a gap. Read along
// rows, {0,0}, {1,0}, {3,0} covers rows 0, 1 and 3, which is broken, but column 0 holds all three,
// so it passes. Moving the middle dot to {2,1} loses the shared column and fails.
TEST(CanDotsBeMatchedWithOneMove, CountsDistinctLinesAlongTheCheck) {
    const auto at = [](std::vector<DotPosition> cells) {
        std::vector<Dot> dots;
        for (const auto& cell : cells) {
            dots.push_back(Dot{DotType::Hero1, cell, nullptr, false});
        }
        return dots;
    };
    EXPECT_TRUE(DotsBoardManager::CanDotsBeMatchedWithOneMove(at({{0, 0}, {1, 1}, {0, 2}, {1, 3}}), true));
    EXPECT_FALSE(DotsBoardManager::CanDotsBeMatchedWithOneMove(at({{0, 0}, {1, 0}, {0, 1}}), true));
    EXPECT_TRUE(DotsBoardManager::CanDotsBeMatchedWithOneMove(at({{0, 0}, {1, 0}, {3, 0}}), false));
    EXPECT_FALSE(DotsBoardManager::CanDotsBeMatchedWithOneMove(at({{0, 0}, {1, 0}, {3, 0}}), true))
        << "the same dots read along the columns";
    EXPECT_FALSE(DotsBoardManager::CanDotsBeMatchedWithOneMove(at({{0, 0}, {2, 1}, {3, 0}}), false));
}

} // namespace
