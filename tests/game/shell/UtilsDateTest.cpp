/*
 * Checks the countdown texts made from a number of seconds: the full text, the hours part and the
 * minutes part.
 */
#include "game/shell/utils/UtilsDate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Halvane::Utils::Date;

struct CountdownCase {
    double seconds;
    const char* countdown;
    const char* hours;
    const char* minutes;
};

TEST(Countdown, FormatsDaysHoursAndMinutes) {
    // Partial minutes are cut off, not rounded, so 59.99 still gives 00M. Whole days are taken out
    // first: 90000 is 86400 plus 3600, hence 1D:1H:00M, and the hours text alone shows 1H. The day
    // part appears only from one day up, and only minutes are padded to two digits.
    const CountdownCase cases[] = {
        {0, "0H:00M", "0H", "00M"},
        {59, "0H:00M", "0H", "00M"},
        {59.99, "0H:00M", "0H", "00M"},
        {60, "0H:01M", "0H", "01M"},
        {3599, "0H:59M", "0H", "59M"},
        {3725, "1H:02M", "1H", "02M"},
        {86399, "23H:59M", "23H", "59M"},
        {86400, "1D:0H:00M", "0H", "00M"},
        {90000, "1D:1H:00M", "1H", "00M"},
        {2 * 86400 + 3 * 3600 + 4 * 60, "2D:3H:04M", "3H", "04M"},
        {400 * 86400 + 13 * 3600 + 59 * 60 + 59, "400D:13H:59M", "13H", "59M"},
        // a countdown that has run out never shows a negative time
        {-1, "0H:00M", "0H", "00M"},
        {-90000, "0H:00M", "0H", "00M"},
        {NAN, "0H:00M", "0H", "00M"},
    };
    for (const CountdownCase& c : cases) {
        EXPECT_EQ(ConvertSecondsToCountdown(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(ConvertSecondsToHoursCountdown(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(ConvertSecondsToMinutesCountdown(c.seconds), c.minutes) << c.seconds;
    }
}

TEST(Countdown, HugeValuesStayDefined) {
    // Neither value fits an integer type, and converting such a double directly is undefined in
    // C++. The exact text is left open.
    EXPECT_FALSE(ConvertSecondsToCountdown(1e300).empty());
    EXPECT_FALSE(ConvertSecondsToCountdown(INFINITY).empty());
}

} // namespace
