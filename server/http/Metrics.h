#pragma once
// Counters and latency histograms in the Prometheus text format, served at GET /metrics.
// Labels are route patterns and known function names only, never raw paths, so a scan of random
// URLs cannot grow the series without bound.

#include "server/store/WriterStatistics.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace server {

class Metrics {
public:
    void ObserveRequest(const std::string& route, int status, double seconds);
    // outcome: "ok", "refused" (the function answered an error), "invalid", "failed", "replayed".
    void ObserveFunction(const std::string& function, const std::string& outcome, double seconds);
    std::string Render() const;
    // SQLite's writer's series, rendered after Render's.
    static std::string Render(const WriterStatistics& writer);

private:
    static constexpr std::array<double, 12> BUCKETS = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                       0.05,   0.1,   0.25,   0.5,   1.0,  2.5};
    struct Histogram {
        std::array<std::uint64_t, BUCKETS.size()> buckets{};
        std::uint64_t count = 0;
        double sum = 0;
        void Observe(double seconds);
    };

    mutable std::mutex mutex;
    std::map<std::pair<std::string, int>, std::uint64_t> requests;      // (route, status)
    std::map<std::string, Histogram> requestLatency;                    // by route
    std::map<std::pair<std::string, std::string>, std::uint64_t> calls; // (function, outcome)
    std::map<std::string, Histogram> functionLatency;                   // by function
};

} // namespace server
