#pragma once
// Counts attempts per key (an address, an account) in fixed windows of time, in the database, so
// every server on it counts together and a restart forgets nothing.

#include "server/store/Store.h"

#include <cstdint>
#include <string>

namespace server {

struct RateLimit {
    int attempts = 0; // allowed per window; 0 = no limit
    int windowSeconds = 60;
};

class RateLimiter {
public:
    // scope keeps the counts of different limits apart in the one table.
    RateLimiter(Store& store, std::string scope, RateLimit limit)
        : store(store), scope(std::move(scope)), limit(limit) {}

    // Counts one attempt; 0 when it is allowed, otherwise the seconds until the window ends.
    int Hit(const std::string& key, std::int64_t now);
    // 0 when the key has attempts left, without counting one.
    int Blocked(const std::string& key, std::int64_t now);
    void Forget(const std::string& key);

    int WindowSeconds() const { return limit.windowSeconds; }

private:
    int SecondsLeft(const AttemptWindow& window, std::int64_t now) const;

    Store& store;
    std::string scope;
    RateLimit limit;
};

} // namespace server
