#include "server/auth/RateLimiter.h"

namespace server {

RateLimiter::Window& RateLimiter::Current(const std::string& key, std::int64_t now) {
    // Old windows are dropped now and then, so a flood of distinct keys cannot grow the map forever.
    if (now - lastSweep >= limit.windowSeconds) {
        std::erase_if(windows,
                      [&](const auto& entry) { return now - entry.second.start >= limit.windowSeconds; });
        lastSweep = now;
    }
    auto& window = windows[key];
    if (now - window.start >= limit.windowSeconds)
        window = {now, 0};
    return window;
}

int RateLimiter::Hit(const std::string& key, std::int64_t now) {
    if (limit.attempts <= 0)
        return 0;
    std::lock_guard lock(mutex);
    auto& window = Current(key, now);
    if (window.count >= limit.attempts)
        return static_cast<int>(window.start + limit.windowSeconds - now);
    ++window.count;
    return 0;
}

int RateLimiter::Blocked(const std::string& key, std::int64_t now) {
    if (limit.attempts <= 0)
        return 0;
    std::lock_guard lock(mutex);
    auto& window = Current(key, now);
    return window.count >= limit.attempts ? static_cast<int>(window.start + limit.windowSeconds - now) : 0;
}

void RateLimiter::Forget(const std::string& key) {
    std::lock_guard lock(mutex);
    windows.erase(key);
}

} // namespace server
