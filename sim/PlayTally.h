#pragma once

#include <vector>

namespace sim {

// What the matches of one level came to.
struct PlayTally {
    int matches = 0;
    int wins = 0;
    long moves = 0;
    long livesLeft = 0;
    long score = 0;
    int unfinished = 0;
    // Per finished match: its game time at speed 1x plus the thinking of its moves.
    std::vector<double> secondsPerMatch;

    double MeanSeconds() const;
    // The nearest-rank 90th percentile.
    double P90Seconds() const;
};

} // namespace sim
