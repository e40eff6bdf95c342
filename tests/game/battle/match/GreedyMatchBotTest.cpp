/*
 * Checks when the bot chooses to fire a special attack instead of swapping. Each case gives a
 * board written as text, an amount of mana and the attack expected, or none. The board is loaded
 * into a real board manager, the bot is asked once, and the board is rendered before and after to
 * show that weighing the attacks changed nothing on it.
 */
#include <gtest/gtest.h>

#include "game/battle/match/GreedyMatchBot.h"
#include "game/board/DotsBoardManager.h"
#include "tests/game/board/BoardLiteral.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = CustomEnums::GameSpecialAttack;

// Each string is a row and each character a cell. The test takes the width from the first row, so
// a board needs at least one row and rows of equal length.
struct SpecialAttackCase {
    const char* name;
    std::vector<std::string> board;
    float mana;
    std::optional<Kind> expected;
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const SpecialAttackCase& c, std::ostream* out) { *out << c.name; }
};

// No swap removes more than three dots: a row- or column-clearing dot anywhere on it does better.
const std::vector<std::string> ONE_SMALL_SWAP = {
    "ABCDAB", "CDABCD", "BADCBA", "DCBADC", "ABCDAB", "CDABDA",
};
// Swapping the same-type dot takes every A off two columns; a row holds only two dots.
const std::vector<std::string> ONE_BIG_SWAP = {
    "*A", "AA", "AB", "AA", "BA", "AA",
};

class SpecialAttackToFireTest : public testing::TestWithParam<SpecialAttackCase> {};

TEST_P(SpecialAttackToFireTest, FiresOnlyAChargedAttackThatBeatsTheBestSwap) {
    const auto& param = GetParam();
    boardliteral::ScriptedRandom random;
    DotsBoardManager board(static_cast<int32_t>(param.board.size()),
                           static_cast<int32_t>(param.board[0].size()), random);
    boardliteral::Load(board.GetDotsBoard(), param.board);
    GreedyMatchBot bot;
    const auto before = boardliteral::Render(board.GetDotsBoard());

    EXPECT_EQ(bot.SpecialAttackToFire(board, param.mana), param.expected);
    EXPECT_EQ(boardliteral::Render(board.GetDotsBoard()), before) << "the match's board stays untouched";
}

// On the first board a cleared row takes six dots against at most three for a swap, so 0.25 mana
// is enough to fire. On the second a row holds two dots while the best swap removes nine, so the
// same mana stays unspent. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Boards, SpecialAttackToFireTest,
    testing::Values(SpecialAttackCase{"ChargedAttackBeatsASmallSwap", ONE_SMALL_SWAP, 0.25f,
                                      Kind::Horizontal},
                    SpecialAttackCase{"StrongestChargedAttackWins", ONE_SMALL_SWAP, 0.5f, Kind::Vertical},
                    SpecialAttackCase{"UnchargedAttackNeverFires", ONE_SMALL_SWAP, 0.2f, std::nullopt},
                    SpecialAttackCase{"NoManaNoAttack", ONE_SMALL_SWAP, 0.0f, std::nullopt},
                    SpecialAttackCase{"ChargedAttackThatDoesNotBeatTheSwapStaysUnfired", ONE_BIG_SWAP, 0.25f,
                                      std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
