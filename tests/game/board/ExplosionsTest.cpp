/*
 * Checks how special dots flag cells, how one explosion sets off the next, and how special attacks
 * place new dots. Explosions only mark cells; the dots leave the board later, when the matches are
 * collected and removed, so most tests compare the flag pattern. Swap tests load the board as it
 * looks after the move and rebuild the pair with the cells from before it, because
 * SetSpecialDotToExplode expects both in that state.
 */
#include <gtest/gtest.h>

#include "game/board/DotsBoardManager.h"
#include "tests/game/board/BoardLiteral.h"

namespace {

using Rows = std::vector<std::string>;

class Explosions : public testing::Test {
protected:
    void Load(const Rows& rows) {
        // Builds a new manager in the size of the literal, which is why the member is optional.
        // The literal needs at least one row.
        manager.emplace(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()), random);
        boardliteral::Load(manager->GetDotsBoard(), rows);
    }
    Rows Flags() const { return boardliteral::RenderFlags(manager->GetDotsBoard()); }
    Rows Board() const { return boardliteral::Render(manager->GetDotsBoard()); }
    void SetOff(int32_t row, int32_t col) {
        // DotType::None means that no swapped colour is known, so a same-type dot reached by the
        // chain has to choose one itself.
        manager->SetDotToExplodeIfSpecial(manager->GetDot(row, col), DotType::None);
    }

    // Declared before the manager that is constructed with it, and so destroyed after it.
    boardliteral::ScriptedRandom random;
    std::optional<DotsBoardManager> manager;
};

TEST_F(Explosions, SameTypeDotSwappedWithAColourFlagsThatColourAndItself) {
    Load({"ABC", "B*D", "BCA"}); // '*' came from (1,0), the Hero2 dot from (1,1)
    auto pair = boardliteral::PairAfterSwap(manager->GetDotsBoard(), {1, 0}, {1, 1});
    ASSERT_TRUE(DotsBoardManager::HasSwappedSpecialDot(pair));
    manager->SetSpecialDotToExplode(pair);
    // The Hero2 dots lie at (0,1), (1,0) and (2,0); the fourth flag, at (1,1), is the '*' itself.
    EXPECT_EQ(Flags(), (Rows{".x.", "xx.", "x.."}));
    EXPECT_EQ(pair.SelectedDot->Position, DotPosition(1, 1))
        << "the pair now carries the cells after the move";
    EXPECT_EQ(pair.DestinationDot->Position, DotPosition(1, 0));
}

TEST_F(Explosions, RowDotSwappedWithABombSetsOffBoth) {
    Load({"ABCD", "CoDA", "A-CB", "DABC"}); // '-' moved down from (1,1), the bomb up from (2,1)
    auto pair = boardliteral::PairAfterSwap(manager->GetDotsBoard(), {1, 1}, {2, 1});
    manager->SetSpecialDotToExplode(pair);
    // The bomb now at (1,1) covers rows 0 to 2 and columns 0 to 2, and the row dot covers row 2.
    // That is 9 + 4 cells, with 3 counted twice.
    EXPECT_EQ(Flags(), (Rows{"xxx.", "xxx.", "xxxx", "...."}));

    // Every flagged cell is removed once: 3 + 3 + 4 cells.
    std::vector<DotsMatchedPosition> matches;
    ASSERT_TRUE(manager->HasMatchingDots(matches));
    EXPECT_EQ(manager->RemoveMatchedDots(matches, pair).size(), 10u);
    EXPECT_EQ(Board(), (Rows{"...D", "...A", "....", "DABC"}));
}

TEST_F(Explosions, NormalPairIsNoSpecialMove) {
    Load({"AB"});
    EXPECT_FALSE(DotsBoardManager::HasSwappedSpecialDot(
        boardliteral::PairAfterSwap(manager->GetDotsBoard(), {0, 0}, {0, 1})));
    EXPECT_FALSE(DotsBoardManager::HasSwappedSpecialDot(std::nullopt));
}

TEST_F(Explosions, RowExplosionSetsOffASameTypeDotWithTheMostFrequentColourFirstOnATie) {
    Load({"-A*C", "ACBD"}); // Hero1 and Hero3 twice each
    SetOff(0, 0);
    // The tie goes to Hero1, which flags (1,0). Hero3 would have flagged (1,1) instead.
    EXPECT_EQ(Flags(), (Rows{"xxxx", "x..."}));
}

TEST_F(Explosions, ColumnExplosionChainsIntoABomb) {
    // The column reaches the bomb in row 2, whose square covers rows 1 to 3 only.
    Load({"A|BC", "BCDA", "CoAB", "DABC"});
    SetOff(0, 1);
    EXPECT_EQ(Flags(), (Rows{".x..", "xxx.", "xxx.", "xxx."}));
}

TEST_F(Explosions, BombInACornerFlagsOnlyTheCellsInsideTheGrid) {
    Load({"oAB", "CDA", "BCD"});
    SetOff(0, 0);
    EXPECT_EQ(Flags(), (Rows{"xx.", "xx.", "..."}));
}

TEST_F(Explosions, ChainOverABoardOfSpecialDotsEndsWithEveryCellFlagged) {
    // Dots here set each other off in circles, so this also checks that the chain ends. With no
    // coloured dot on the board, the '*' at (2,2) has no colour to count.
    Load({"-|-|", "|o|-", "-|*|", "|-|o"});
    SetOff(1, 1);
    EXPECT_EQ(Flags(), (Rows{"xxxx", "xxxx", "xxxx", "xxxx"}));
}

TEST_F(Explosions, TwoSameTypeDotsSwappedPickTheirColoursThemselves) {
    Load({"**B", "BCA"});
    auto pair = boardliteral::PairAfterSwap(manager->GetDotsBoard(), {0, 0}, {0, 1});
    manager->SetSpecialDotToExplode(pair);
    // Neither dot brings a colour, so the most frequent one is taken: Hero2, with dots at (0,2)
    // and (1,0).
    EXPECT_EQ(Flags(), (Rows{"xxx", "x.."}));
}

TEST_F(Explosions, StaleRecordFlagsItsCellWithoutCopyingItselfThere) {
    Load({"A-B", "CDC"});
    // A row-clearing record that names (0,0), where an A lies: the set-off of a move that was
    // never swapped.
    manager->SetHorizontalDotsToExplode(Dot{DotType::HorizontalExplosion, DotPosition(0, 0), nullptr, false});
    // Storing the record in the cell it names would have turned the A at (0,0) into a '-'.
    EXPECT_EQ(Board(), (Rows{"A-B", "CDC"}));
    EXPECT_EQ(Flags(), (Rows{"xxx", "..."}));
}

TEST_F(Explosions, NormalDotSetsNothingOff) {
    Load({"AB"});
    SetOff(0, 0);
    manager->SetDotToExplodeIfSpecial(std::nullopt, DotType::None);
    EXPECT_EQ(Flags(), (Rows{".."}));
}

struct AttackCase {
    const char* name;
    Rows board;
    // Cells drawn in turn, two numbers each. In the second case (0,0) is special, (0,1) is taken,
    // the repeated (0,1) is refused because it now holds a bomb, and (1,0) and (1,2) complete the
    // three.
    std::vector<int> draws; // row, column, row, column...
    bool placed;
    Rows expected;
    friend void PrintTo(const AttackCase& c, std::ostream* out) { *out << c.name; }
};

class SpecialAttackTest : public testing::TestWithParam<AttackCase> {};

TEST_P(SpecialAttackTest, PlacesThreeBombsOnCellsWithoutASpecialDot) {
    const auto& param = GetParam();
    boardliteral::ScriptedRandom random({}, param.draws);
    boardliteral::RecordingPieces pieces;
    DotsBoardManager manager(static_cast<int32_t>(param.board.size()),
                             static_cast<int32_t>(param.board[0].size()), random);
    boardliteral::Load(manager.GetDotsBoard(), param.board);
    manager.SetPieces(&pieces);
    // With fewer than three cells free of special dots the attack must refuse and leave the board
    // alone. The first case scripts no draws, so drawing would give the lower bound each time and
    // land on a special dot.
    EXPECT_EQ(manager.ExecuteSpecialAttackBomb(), param.placed);
    EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()), param.expected);
    // A refused attack must not create pieces either.
    EXPECT_EQ(pieces.made, param.placed ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SpecialAttackTest,
    testing::Values(
        AttackCase{"AllSpecialButTwoPlacesNothing", {"-o|", "*A."}, {}, false, {"-o|", "*A."}},
        AttackCase{"SpecialAndRepeatedCellsAreDrawnAgain",
                   {"-A|", "B*C"},
                   {0, 0, 0, 1, 0, 1, 1, 0, 1, 2},
                   true,
                   {"-o|", "o*o"}},
        AttackCase{
            "NeighboursAndEmptyCellsAreFine", {"AB.", "-|-"}, {0, 0, 0, 1, 0, 2}, true, {"ooo", "-|-"}}),
    [](const auto& info) { return info.param.name; });

TEST(SpecialAttacks, EachAttackPlacesThreeDotsOfItsKind) {
    using Attack = bool (DotsBoardManager::*)();
    const std::vector<std::pair<Attack, DotType>> attacks = {
        {&DotsBoardManager::ExecuteSpecialAttackHorizontal, DotType::HorizontalExplosion},
        {&DotsBoardManager::ExecuteSpecialAttackVertical, DotType::VerticalExplosion},
        {&DotsBoardManager::ExecuteSpecialAttackBomb, DotType::BombExplosion},
        {&DotsBoardManager::ExecuteSpecialAttackSameType, DotType::SameTypeExplosion},
    };
    for (const auto& [attack, kind] : attacks) {
        // The draws name (0,0), (1,1) and (0,2), three different coloured cells, so no draw is
        // repeated.
        boardliteral::ScriptedRandom random({}, {0, 0, 1, 1, 0, 2});
        DotsBoardManager manager(2, 3, random);
        boardliteral::Load(manager.GetDotsBoard(), {"ABC", "DAB"});
        // No pieces were set on this manager, so the attacks also have to work on the board alone.
        ASSERT_TRUE((manager.*attack)());
        const char k = boardliteral::SymbolOf(kind);
        EXPECT_EQ(boardliteral::Render(manager.GetDotsBoard()),
                  (Rows{std::string{k, 'B', k}, std::string{'D', k, 'B'}}));
        EXPECT_FALSE(manager.GetDot(1, 1)->HasToExplode) << "the new dots wait for the player to swap them";
    }
}

} // namespace
