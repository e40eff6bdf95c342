/*
 * Turns the durations of finished matches into a mean and a 90th percentile, both 0 when no match
 * finished.
 */
#include "sim/PlayTally.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace sim {

double PlayTally::MeanSeconds() const {
    return secondsPerMatch.empty() ? 0.0
                                   : std::accumulate(secondsPerMatch.begin(), secondsPerMatch.end(), 0.0) /
                                         secondsPerMatch.size();
}

double PlayTally::P90Seconds() const {
    if (secondsPerMatch.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = secondsPerMatch;
    std::sort(sorted.begin(), sorted.end());
    // Five matches give ceil(4.5) = 5, so index 4, the longest one.
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * sorted.size()));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace sim
