/*
 * Splits Unix time into numbered periods of equal length counted from an origin, and derives
 * period starts, remaining seconds and calendar dates from that numbering.
 */
#include "server/functions/UtcTime.h"

#include <chrono>
#include <cstdio>

namespace server {

// The length must be positive. With days, -1 gives -((1 + 86399) / 86400) = -1.
std::int64_t UtcTime::Period(std::int64_t now, std::int64_t lengthSeconds, std::int64_t origin) {
    std::int64_t offset = now - origin;
    // Floor division, so moments before the origin fall in negative periods instead of period 0.
    return offset >= 0 ? offset / lengthSeconds : -((-offset + lengthSeconds - 1) / lengthSeconds);
}

std::int64_t UtcTime::PeriodStart(std::int64_t period, std::int64_t lengthSeconds, std::int64_t origin) {
    return origin + period * lengthSeconds;
}

// Never 0: exactly on a boundary the new period has begun, so a full length remains.
std::int64_t UtcTime::SecondsToPeriodEnd(std::int64_t now, std::int64_t lengthSeconds, std::int64_t origin) {
    return PeriodStart(Period(now, lengthSeconds, origin) + 1, lengthSeconds, origin) - now;
}

std::string UtcTime::Date(std::int64_t unixSeconds) {
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{Day(unixSeconds)}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace server
