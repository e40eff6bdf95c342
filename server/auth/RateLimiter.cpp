/*
 * Applies a RateLimit to the counts the store keeps per scope and key; a limit of 0 attempts or
 * fewer switches it off without touching the store.
 */
#include "server/auth/RateLimiter.h"

#include <algorithm>

namespace server {

int RateLimiter::SecondsLeft(const AttemptWindow& window, std::int64_t now) const {
    // At least 1, because callers read 0 as allowed. A window of 60 started at 1000 gives 15 at
    // 1045.
    return static_cast<int>(std::max<std::int64_t>(1, window.start + limit.windowSeconds - now));
}

int RateLimiter::Hit(const std::string& key, std::int64_t now) {
    if (limit.attempts <= 0)
        return 0;
    const auto window = store.CountAttempt(scope, key, now, limit.windowSeconds);
    return window.attempts > limit.attempts ? SecondsLeft(window, now) : 0;
}

int RateLimiter::Blocked(const std::string& key, std::int64_t now) {
    if (limit.attempts <= 0)
        return 0;
    const auto window = store.FindAttempts(scope, key);
    // A window that has run out no longer blocks, even if its row is still stored.
    if (!window || now - window->start >= limit.windowSeconds || window->attempts < limit.attempts)
        return 0;
    return SecondsLeft(*window, now);
}

void RateLimiter::Forget(const std::string& key) {
    if (limit.attempts > 0)
        store.ForgetAttempts(scope, key);
}

} // namespace server
