/*
 * Reads hex text into 8-bit colour channels and scales a colour's opacity.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // At most eight digits get here, so 32 bits hold them all; "ff8000" gives 0xff8000, which
        // Rgb() splits into 255, 128 and 0.
        value = value * 16 + std::uint32_t(digit);
    }
    if (text.size() == 6)
        return Rgb(value);
    return Color{std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                 std::uint8_t(value)};
}

Color Color::WithAlpha(float alpha) const {
    Color c = *this;
    // Scales the present alpha instead of replacing it: 0.5 on 128 gives 64.
    c.a = std::uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * a));
    return c;
}

} // namespace engine
