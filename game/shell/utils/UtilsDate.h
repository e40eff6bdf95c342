#pragma once
// Countdown texts for the timed screens (leaderboard period, wheel spins).

#include <string>

namespace Halvane::Utils::Date {

// "<days>D:<hours>H:<minutes>M"; the days part only from one whole day on, hours unpadded,
// minutes two digits: 3725 -> "1H:02M", 2 d 3 h 4 min -> "2D:3H:04M". Fractions of a second are
// dropped; a countdown that has run out (zero or less) reads "0H:00M", never a negative time.
std::string ConvertSecondsToCountdown(double seconds);
// "<hours>H", the hours within the day (0 to 23), unpadded.
std::string ConvertSecondsToHoursCountdown(double seconds);
// "<minutes>M", the minutes within the hour, two digits.
std::string ConvertSecondsToMinutesCountdown(double seconds);

} // namespace Halvane::Utils::Date
