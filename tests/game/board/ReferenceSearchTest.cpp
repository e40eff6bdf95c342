/*
 * Compares the board's match finder and the manager's move search with slow, literal versions of
 * the same rules on hundreds of scrambled boards. Fixed seeds make a failing board repeatable by
 * its number. The plain match finder stands on its own scan, whereas the plain move search borrows
 * the manager's window and one-move helpers, so it checks which windows are visited rather than
 * those helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/DotsBoardManager.h"
#include "game/board/SeededBoardRandom.h"

// The board's searches are written for speed; here they are checked against plain step-by-step
// versions of the same rules on many seeded boards of every size, special dots, flags and gaps
// included.
namespace {

// Scans the rows, then the columns, and reports runs of three or more in that order, followed by
// flagged cells that no run covers as matches of a single cell. It changes the board: flags are
// cleared on the way, so a second search reports the runs alone.
std::vector<DotsMatchedPosition> PlainMatches(DotsBoard& board) {
    std::vector<DotsMatchedPosition> result;
    std::vector<DotPosition> flagged;
    // One erase is enough, since a cell's flag is cleared when it is collected and the cell cannot
    // be listed twice.
    const auto takeOff = [&](DotPosition cell) {
        const auto it = std::find(flagged.begin(), flagged.end(), cell);
        if (it != flagged.end()) {
            flagged.erase(it);
        }
    };
    // Rows must come first. That pass collects the flags of the whole board, so the column pass
    // can still take off cells that lie in vertical runs, and the order of the results matches
    // what the test compares.
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        const int32_t lines = horizontal ? board.Rows() : board.Columns();
        const int32_t length = horizontal ? board.Columns() : board.Rows();
        for (int32_t line = 0; line < lines; ++line) {
            int32_t runLength = 1;
            std::optional<int32_t> runStart;
            for (int32_t k = 0; k < length; ++k) {
                const int32_t r = horizontal ? line : k;
                const int32_t c = horizontal ? k : line;
                auto dot = board.GetDot(r, c);
                if (!dot) {
                    continue;
                }
                if (dot->HasToExplode) {
                    flagged.push_back(dot->Position);
                    dot->HasToExplode = false;
                    // GetDot returned a copy; without writing it back the flag would stay on the
                    // board and be collected again in the column pass.
                    board.SetDot(dot, r, c);
                }
                if (!runStart) {
                    runStart = k;
                }
                // A special dot does not extend a run, even next to one of its own kind. At the
                // last cell the comparison looks one past the edge, and it must answer false there
                // for the run to be closed.
                const bool continues =
                    !DotsBoard::IsSpecialDot(dot) && (horizontal ? board.AreDotsTheSameType(r, c, r, c + 1)
                                                                 : board.AreDotsTheSameType(r, c, r + 1, c));
                if (continues) {
                    ++runLength;
                    continue;
                }
                // The length starts at 1 for the dot itself. For three equal dots at k = 0, 1, 2
                // it reaches 3 by k = 2, where the run ends and is reported from 0 to 2.
                if (runLength >= 3) {
                    result.push_back(horizontal ? DotsMatchedPosition{{line, *runStart}, {line, k}}
                                                : DotsMatchedPosition{{*runStart, line}, {k, line}});
                    for (int32_t j = *runStart; j <= k; ++j) {
                        takeOff(horizontal ? DotPosition(line, j) : DotPosition(j, line));
                    }
                }
                runLength = 1;
                runStart.reset();
            }
        }
    }
    for (const auto& cell : flagged) {
        result.push_back({cell, cell});
    }
    return result;
}

// Tries each window in turn, groups its dots by type and asks whether a group of three or more is
// one swap from a line. Special dots are grouped like colours.
bool PlainHasNormalMove(const DotsBoardManager& manager) {
    const int32_t rows = manager.Rows();
    const int32_t columns = manager.Columns();
    const auto windowHasMove = [&](int32_t r, int32_t c, bool horizontal) {
        std::map<DotType, std::vector<Dot>> byType;
        for (const auto& dot : manager.GetNeighbourDotsToCheck(manager.GetDot(r, c), horizontal)) {
            byType[dot.Type].push_back(dot);
        }
        return std::any_of(byType.begin(), byType.end(), [&](const auto& entry) {
            return entry.second.size() >= 3 &&
                   DotsBoardManager::CanDotsBeMatchedWithOneMove(entry.second, horizontal);
        });
    };
    if (rows - 1 >= 1) {
        // The number of starting columns. Seven columns give 4, so the last window covers columns
        // 3 to 6; three or four columns give 1. With fewer than three the result is negative and
        // the loop does not run.
        const int32_t n = (columns - 3 == 0 || columns - 3 == 1) ? 1 : columns - 3;
        for (int32_t r = 0; r <= rows - 2; ++r) {
            for (int32_t c = 0; c < n; ++c) {
                if (windowHasMove(r, c, true)) {
                    return true;
                }
            }
        }
    }
    // The same count for vertical windows: 7 rows give 4 starts, and fewer than three rows give
    // none.
    const int32_t m = (rows == 3 || rows == 4) ? 1 : rows - 3;
    for (int32_t r = 0; r < m; ++r) {
        for (int32_t c = 0; c <= columns - 2; ++c) {
            if (windowHasMove(r, c, false)) {
                return true;
            }
        }
    }
    return false;
}

// Mostly colours, some special dots, a few gaps and flags; a small palette makes runs common.
void Scramble(DotsBoard& board, SeededBoardRandom& random, bool withGaps) {
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Columns(); ++c) {
            const int roll = random.Range(0, 20);
            if (withGaps && roll == 0) {
                board.SetDot(std::nullopt, r, c);
                continue;
            }
            // Rolls below 3 give a special dot, 3 to 11 one of two colours, and the rest one of
            // four. The narrow middle band makes runs frequent.
            const DotType type = roll < 3 ? static_cast<DotType>(random.Range(2, 6))
                                          : static_cast<DotType>(random.Range(6, roll < 12 ? 8 : 10));
            board.SetDot(Dot{type, {}, nullptr, random.Range(0, 8) == 0}, r, c);
        }
    }
}

TEST(ReferenceSearch, MatchFinderAgreesWithThePlainSearchTwiceInARow) {
    SeededBoardRandom random(2024);
    for (int k = 0; k < 400; ++k) {
        const int32_t rows = random.Range(1, 10);
        const int32_t columns = random.Range(1, 10);
        DotsBoard fast(rows, columns);
        Scramble(fast, random, k % 2 == 0);
        // Copied before the first search, because both finders clear flags on the board they
        // search.
        DotsBoard plain = fast;
        for (int search = 0; search < 2; ++search) {
            ASSERT_EQ(fast.FindDotsBoardMatches(), PlainMatches(plain))
                << "board " << k << " search " << search;
        }
    }
}

TEST(ReferenceSearch, MoveSearchAgreesWithThePlainWindows) {
    SeededBoardRandom random(77);
    int withMove = 0;
    for (int k = 0; k < 400; ++k) {
        DotsBoardManager manager(random.Range(1, 10), random.Range(1, 10), random);
        // No gaps here: a window is built from its first dot, and a missing dot gives an empty
        // window.
        Scramble(manager.GetDotsBoard(), random, false);
        const bool expected = PlainHasNormalMove(manager);
        withMove += expected ? 1 : 0;
        ASSERT_EQ(manager.HasNormalDotAvailableMoves(), expected) << "board " << k;
    }
    // Out of 400 boards, both answers must turn up more than 40 times, or agreement would prove
    // little.
    EXPECT_GT(withMove, 40);
    EXPECT_LT(withMove, 360) << "the boards must test both answers";
}

} // namespace
