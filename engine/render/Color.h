#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// 8-bit RGBA, the form SDL draws with. Tints multiply channel by channel.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }

    // "#rrggbb" or "#rrggbbaa" (the '#' is optional); none for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    Color Multiplied(Color other) const {
        auto mul = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((x * y + 127) / 255); };
        return {mul(r, other.r), mul(g, other.g), mul(b, other.b), mul(a, other.a)};
    }
    Color WithAlpha(float alpha) const;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
