#pragma once

#include <benchmark/benchmark.h>

// What the Google Benchmark programs here share: the --smoke flag, with which each case runs the
// fewest iterations that reach what it measures (the test suite runs every program so, to see it
// still works, never how fast), and an exit status that says whether every case ran.
//
//   int main(int argc, char** argv) {
//       bench::Initialize(argc, argv);
//       benchmark::RegisterBenchmark("BM_Case", Case)->Iterations(bench::Iterations(300));
//       return bench::RunAll();
//   }
namespace bench {

// Takes --smoke out of the arguments and hands the rest to Google Benchmark. In a smoke run a
// case without a fixed iteration count runs once.
void Initialize(int& argc, char** argv);
bool Smoke();
// A case's fixed iteration count: `full`, or 1 in a smoke run. Cases that use it are registered
// after Initialize.
benchmark::IterationCount Iterations(benchmark::IterationCount full);
// Runs the cases the filter selects and reports them as Google Benchmark does; 0 when at least
// one ran and none reported an error (each error is repeated at the end), 1 otherwise.
int RunAll();

} // namespace bench

// A main() for a program whose cases are all registered by BENCHMARK().
#define HALVANE_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                               \
        bench::Initialize(argc, argv);                                                              \
        return bench::RunAll();                                                                     \
    }
