#pragma once

// When a unit loads again. After a close it reloads at once (the next ad should be ready soon).
// After failed loads it waits, doubling from `firstRetrySeconds` up to `maxRetrySeconds`, so a
// unit the network keeps refusing (no fill, an identifier it rejects, no network) is retried
// slowly instead of spinning; a load that succeeds starts the count again.
struct AdReloadPolicy {
    float firstRetrySeconds = 2.0f;
    float maxRetrySeconds = 120.0f;

    // `consecutiveFailures` counts the failed load just reported (1 for the first).
    float DelayAfterFailure(int consecutiveFailures) const;
};
