#include "game/shell/utils/UtilsDate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Halvane::Utils::Date {

namespace {

struct Parts {
    std::int64_t days;
    int hours;
    int minutes;
};

// Whole seconds of a countdown; NaN and negative times are a countdown that has ended.
Parts Split(double seconds) {
    if (!(seconds > 0)) {
        return {0, 0, 0};
    }
    // Far beyond any real countdown; keeps the conversion below defined.
    constexpr double LONGEST = 9.0e15;
    const auto whole = static_cast<std::int64_t>(std::floor(std::fmin(seconds, LONGEST)));
    return {whole / 86400, static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60)};
}

} // namespace

std::string ConvertSecondsToCountdown(double seconds) {
    const Parts p = Split(seconds);
    char buffer[64];
    if (p.days >= 1) {
        std::snprintf(buffer, sizeof buffer, "%lldD:%dH:%02dM", static_cast<long long>(p.days), p.hours,
                      p.minutes);
    } else {
        std::snprintf(buffer, sizeof buffer, "%dH:%02dM", p.hours, p.minutes);
    }
    return buffer;
}

std::string ConvertSecondsToHoursCountdown(double seconds) {
    return std::to_string(Split(seconds).hours) + "H";
}

std::string ConvertSecondsToMinutesCountdown(double seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02dM", Split(seconds).minutes);
    return buffer;
}

} // namespace Halvane::Utils::Date
