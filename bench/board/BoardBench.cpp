/*
 * Times the match search, move search, removal, population and full moves of square boards, and
 * counts heap allocations by replacing the global operator new. Each benchmark builds its board
 * from a generator seeded with 1 and does its setup before the timed loop. The allocation count is
 * read just before that loop, and the difference is reported per iteration.
 * BM_RemoveMatchedDots_Move and BM_FullMoveWithCascades change the board, so they copy a saved one
 * back at the start of every iteration.
 */
#include "bench/support/BenchRun.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "game/board/DotsBoardManager.h"
#include "game/board/SeededBoardRandom.h"

// Every allocation is counted, so each benchmark reports how many it makes per iteration: the scans
// must make none.
namespace {
// Counts from process start and includes what the benchmark library allocates, so only the
// difference between two readings means anything.
std::atomic<long> allocations{0};
} // namespace

// The replacement pair below is malloc and free on both sides; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough, because no other data is handed between threads through this
    // counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be thrown as bad_alloc below, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call either the sized or the unsized form, so both must hand malloc's memory to
// free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Call it after the timed loop, with the count read just before it. kAvgIterations divides by the
// iterations: 300 allocations over 100 iterations show as 3.
void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

// The Arg value of the registration, used for both rows and columns.
int32_t Size(const benchmark::State& state) {
    return static_cast<int32_t>(state.range(0));
}

// A board as the player finds it: no run, a move, only colours.
DotsBoardManager Populated(int32_t size, SeededBoardRandom& random) {
    DotsBoardManager manager(size, size, random);
    manager.PopulateBoard();
    return manager;
}

// The move search's worst case: a board without any move, so every window is looked at.
void LoadNoMoveBoard(DotsBoard& board) {
    // A colour comes back after four columns in a row and after two rows in a column, so
    // neighbours always differ. Row 1, column 5 takes PATTERN[1][1], Hero4.
    constexpr DotType PATTERN[2][4] = {{DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4},
                                       {DotType::Hero3, DotType::Hero4, DotType::Hero1, DotType::Hero2}};
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Columns(); ++c) {
            board.SetDot(Dot{PATTERN[r % 2][c % 4], {}, nullptr, false}, r, c);
        }
    }
}

// The first swap, in row-major order, that makes a run: the kind of move a player makes.
std::optional<DotsToSwap> FirstMatchingMove(DotsBoardManager& manager) {
    // A reference into the manager, so assigning the saved copy to it undoes a trial swap there
    // too.
    DotsBoard& board = manager.GetDotsBoard();
    const DotsBoard saved = board;
    std::vector<DotsMatchedPosition> matches;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Columns(); ++c) {
            // Looking only right and down tries each neighbouring pair once. In the last column or
            // row the neighbour lies past the edge, and IsComplete has to turn that pair away.
            for (const DotPosition other : {DotPosition(r, c + 1), DotPosition(r + 1, c)}) {
                DotsToSwap pair{board.GetDot(r, c), board.GetDot(other.Row, other.Column)};
                if (!pair.IsComplete()) {
                    continue;
                }
                manager.SwapDots(pair);
                const bool makesRun = manager.HasMatchingDots(matches);
                // Restored before the result is looked at, so the board is unchanged both when a
                // move is returned and when the search goes on.
                board = saved;
                if (makesRun) {
                    return pair;
                }
            }
        }
    }
    return std::nullopt;
}

void BM_FindDotsBoardMatches(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager = Populated(Size(state), random);
    std::vector<DotsMatchedPosition> matches;
    // Reserved before the count is read, so this growth stays out of the figure.
    matches.reserve(64);
    const long before = allocations.load();
    for (auto _ : state) {
        manager.GetDotsBoard().FindDotsBoardMatches(matches);
        benchmark::DoNotOptimize(matches.data());
    }
    ReportAllocations(state, before);
}

void BM_HasNormalDotAvailableMoves_Populated(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager = Populated(Size(state), random);
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.HasNormalDotAvailableMoves());
    }
    ReportAllocations(state, before);
}

void BM_HasNormalDotAvailableMoves_NoMove(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager(Size(state), Size(state), random);
    LoadNoMoveBoard(manager.GetDotsBoard());
    // Checks the pattern once, untimed: with a move on the board the search could stop early and
    // the figure would not be the worst case.
    if (manager.HasNormalDotAvailableMoves()) {
        state.SkipWithError("the board meant to have no move has one");
        return;
    }
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.HasNormalDotAvailableMoves());
    }
    ReportAllocations(state, before);
}

// Restoring the board before the move is part of each iteration; BM_RestoreBoard measures it alone.
void BM_RemoveMatchedDots_Move(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager = Populated(Size(state), random);
    const auto move = FirstMatchingMove(manager);
    if (!move) {
        state.SkipWithError("the seeded board has no move");
        return;
    }
    manager.SwapDots(*move);
    // Taken after the swap, so each iteration starts with the run already made and the swap itself
    // is not timed.
    const DotsBoard afterSwap = manager.GetDotsBoard();
    std::vector<DotsMatchedPosition> matches;
    const long before = allocations.load();
    for (auto _ : state) {
        manager.GetDotsBoard() = afterSwap;
        // Fills the matches that RemoveMatchedDots takes next, so the search is part of the
        // measured time.
        manager.HasMatchingDots(matches);
        benchmark::DoNotOptimize(manager.RemoveMatchedDots(matches, move));
    }
    ReportAllocations(state, before);
}

void BM_RestoreBoard(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager = Populated(Size(state), random);
    const DotsBoard saved = manager.GetDotsBoard();
    for (auto _ : state) {
        manager.GetDotsBoard() = saved;
        // Makes the compiler assume that the copied board is read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
}

void BM_PopulateBoard(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager(Size(state), Size(state), random);
    const long before = allocations.load();
    // The generator is seeded once and not reset between iterations.
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.PopulateBoard());
    }
    ReportAllocations(state, before);
}

// A player's move to its end: swap, then remove, refill and search again until no run is left,
// as the match controller does it, without pieces.
void BM_FullMoveWithCascades(benchmark::State& state) {
    SeededBoardRandom random(1);
    DotsBoardManager manager = Populated(Size(state), random);
    const auto move = FirstMatchingMove(manager);
    if (!move) {
        state.SkipWithError("the seeded board has no move");
        return;
    }
    const DotsBoard start = manager.GetDotsBoard();
    std::vector<DotsMatchedPosition> matches;
    long rounds = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        manager.GetDotsBoard() = start;
        manager.SwapDots(*move);
        // The player's pair goes only with the first removal. It is reset after that, so the
        // cascades that follow pass an empty optional.
        std::optional<DotsToSwap> pair = move;
        while (manager.HasMatchingDots(matches)) {
            benchmark::DoNotOptimize(manager.RemoveMatchedDots(matches, pair));
            manager.FillInEmptyBoardDots();
            pair.reset();
            ++rounds;
        }
    }
    ReportAllocations(state, before);
    // Removal rounds per move: three iterations of 1, 2 and 3 rounds show as 2.
    state.counters["rounds/iter"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_FindDotsBoardMatches)->Arg(7)->Arg(9);
BENCHMARK(BM_HasNormalDotAvailableMoves_Populated)->Arg(7)->Arg(9);
BENCHMARK(BM_HasNormalDotAvailableMoves_NoMove)->Arg(7)->Arg(9);
BENCHMARK(BM_RemoveMatchedDots_Move)->Arg(7)->Arg(9);
BENCHMARK(BM_RestoreBoard)->Arg(7)->Arg(9);
BENCHMARK(BM_PopulateBoard)->Arg(7)->Arg(9);
BENCHMARK(BM_FullMoveWithCascades)->Arg(7)->Arg(9);

HALVANE_BENCHMARK_MAIN()
