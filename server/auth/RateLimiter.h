#pragma once
// Counts attempts per key (an address, an account) in fixed windows of time. In-process: behind a
// load balancer each instance counts its own share, so the effective limit is per instance.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

struct RateLimit {
    int attempts = 0; // allowed per window; 0 = no limit
    int windowSeconds = 60;
};

class RateLimiter {
public:
    explicit RateLimiter(RateLimit limit) : limit(limit) {}

    // Counts one attempt; 0 when it is allowed, otherwise the seconds until the window ends.
    int Hit(const std::string& key, std::int64_t now);
    // 0 when the key has attempts left, without counting one.
    int Blocked(const std::string& key, std::int64_t now);
    void Forget(const std::string& key);

private:
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };
    Window& Current(const std::string& key, std::int64_t now);

    RateLimit limit;
    std::mutex mutex;
    std::unordered_map<std::string, Window> windows;
    std::int64_t lastSweep = 0;
};

} // namespace server
