#include "game/data/rules/ExactMath.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::int64_t ExactMath::DivideRoundHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t quotient = num / den;
    std::int64_t remainder = num % den;
    if (remainder == 0) {
        return quotient;
    }
    // Compare twice the remainder with the divisor instead of computing a fraction.
    std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    std::int64_t step = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && quotient % 2 != 0)) {
        quotient += step;
    }
    return quotient;
}

std::int32_t ExactMath::SaturateToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ExactMath::SaturateToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

ExactMath::Decimal ExactMath::FloatToDecimal(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        return {};
    }
    // Seven significant digits is what a float carries reliably; the printed form rounds to them.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    // "-d.dddddde+XX": the seven digits make the mantissa, the exponent the scale.
    std::int64_t mantissa = 0;
    const char* cursor = text;
    bool negative = *cursor == '-';
    if (negative) {
        ++cursor;
    }
    for (; *cursor && *cursor != 'e'; ++cursor) {
        if (*cursor >= '0' && *cursor <= '9') {
            mantissa = mantissa * 10 + (*cursor - '0');
        }
    }
    int exponent = *cursor == 'e' ? std::atoi(cursor + 1) : 0;
    Decimal result;
    result.mantissa = negative ? -mantissa : mantissa;
    result.scale = 6 - exponent;
    // Drop trailing zeros so whole numbers keep a small scale.
    while (result.scale > 0 && result.mantissa % 10 == 0) {
        result.mantissa /= 10;
        --result.scale;
    }
    return result;
}
