#include "bench/support/BenchRun.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench {
namespace {

bool smoke = false;

// Shows the runs as the display reporter Google Benchmark would pick, and keeps their errors.
class ErrorKeepingReporter : public benchmark::BenchmarkReporter {
public:
    ErrorKeepingReporter() : shown(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                errors.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        shown->ReportRuns(runs);
    }
    void Finalize() override { shown->Finalize(); }

    std::vector<std::string> errors;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown;
};

} // namespace

void Initialize(int& argc, char** argv) {
    static std::string oneIteration = "--benchmark_min_time=0";
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--smoke")
            smoke = true;
        else
            kept.push_back(argv[i]);
    }
    // Placed first, so a --benchmark_min_time given on the command line still wins.
    if (smoke)
        kept.insert(kept.begin() + (kept.empty() ? 0 : 1), oneIteration.data());
    argc = int(kept.size());
    // argv has room for every argument it had, and a smoke run dropped one for the one it adds.
    for (int i = 0; i < argc; ++i)
        argv[i] = kept[std::size_t(i)];
    benchmark::Initialize(&argc, argv);
}

bool Smoke() {
    return smoke;
}

benchmark::IterationCount Iterations(benchmark::IterationCount full) {
    return smoke ? 1 : full;
}

int RunAll() {
    ErrorKeepingReporter reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string filter = benchmark::GetBenchmarkFilter();
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark ran (filter \"%s\")\n", filter.c_str());
        return 1;
    }
    for (const std::string& error : reporter.errors)
        std::fprintf(stderr, "FAILED %s\n", error.c_str());
    return reporter.errors.empty() ? 0 : 1;
}

} // namespace bench
