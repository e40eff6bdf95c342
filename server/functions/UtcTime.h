#pragma once
// Reward periods are counted in UTC: days start at 00:00 UTC, leaderboard weeks on Monday 00:00 UTC.

#include <cstdint>
#include <string>

namespace server {

class UtcTime {
public:
    static constexpr std::int64_t SECONDS_PER_DAY = 86'400;
    // 1970-01-05, the first Monday of the Unix epoch.
    static constexpr std::int64_t FIRST_MONDAY = 4 * SECONDS_PER_DAY;

    // The number of the period of `lengthSeconds` that holds `now`, periods counted from `origin`.
    static std::int64_t Period(std::int64_t now, std::int64_t lengthSeconds, std::int64_t origin = 0);
    static std::int64_t PeriodStart(std::int64_t period, std::int64_t lengthSeconds, std::int64_t origin = 0);
    static std::int64_t SecondsToPeriodEnd(std::int64_t now, std::int64_t lengthSeconds,
                                           std::int64_t origin = 0);

    static std::int64_t Day(std::int64_t now) { return Period(now, SECONDS_PER_DAY); }
    static std::int64_t SecondsToNextDay(std::int64_t now) {
        return SecondsToPeriodEnd(now, SECONDS_PER_DAY);
    }

    // "YYYY-MM-DD" of a moment.
    static std::string Date(std::int64_t unixSeconds);
};

} // namespace server
