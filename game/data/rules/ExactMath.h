#pragma once
// Integer helpers that reproduce the decimal rounding the rules are written in, without the
// surprises of binary floating point at exact halves.

#include <cstdint>

class ExactMath {
public:
    // num / den rounded to the nearest whole number, halves to the even neighbour; den must be > 0.
    static std::int64_t DivideRoundHalfEven(std::int64_t num, std::int64_t den);

    // Clamps to the 32-bit signed range: a rule never wraps around on absurd tuning values.
    static std::int32_t SaturateToInt32(std::int64_t value);
    static std::int32_t SaturateToInt32(double value);

    // A float as the decimal the rules compute with: at most 7 significant digits, value =
    // mantissa / 10^scale when scale >= 0 and mantissa * 10^-scale otherwise.
    struct Decimal {
        std::int64_t mantissa = 0;
        int scale = 0;
    };
    static Decimal FloatToDecimal(float value);
};
