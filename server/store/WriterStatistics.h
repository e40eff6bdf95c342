#pragma once
// What SQLite's one writer has done since start: how many writes each COMMIT carried and how long
// the COMMITs took (their sync is most of a write's wait, and it moves with the disk).

#include <array>
#include <cstdint>

namespace server {

struct WriterStatistics {
    // Upper bounds of the COMMIT time buckets, in seconds; a COMMIT counts in the first that holds it.
    static constexpr std::array<double, 10> COMMIT_BUCKETS = {0.0005, 0.001, 0.002, 0.005, 0.01,
                                                              0.02,   0.05,  0.1,   0.25,  1.0};
    std::uint64_t commits = 0;        // batches committed (a failed COMMIT is not counted)
    std::uint64_t writes = 0;         // writes those batches kept
    double commitSeconds = 0;         // their COMMITs' time together
    std::array<std::uint64_t, COMMIT_BUCKETS.size()> commitBuckets{}; // not cumulative; slower ones only in commits
};

} // namespace server
