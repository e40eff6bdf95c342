/*
 * Computes a capped doubling delay: with the defaults, failures 1 to 7 give 2, 4, 8, 16, 32, 64
 * and 120 seconds.
 */
#include "game/ads/AdReloadPolicy.h"

#include <algorithm>

float AdReloadPolicy::DelayAfterFailure(int consecutiveFailures) const {
    float delay = firstRetrySeconds;
    for (int i = 1; i < consecutiveFailures && delay < maxRetrySeconds; ++i) {
        delay *= 2.0f;
    }
    return std::clamp(delay, 0.0f, std::max(0.0f, maxRetrySeconds));
}
