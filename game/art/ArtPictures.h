#pragma once
// Pictures of the battle's interface, by visual-table reference ("twemoji/<code>" is a picture of
// the @twemoji/svg package, CC-BY 4.0, credited in the README).

#include <array>
#include <string_view>

namespace ArtPictures {

// The battlefield's pictures that look to the left (most look at the player). Fighters face the
// other side, so these are drawn mirrored when they stand on the left.
inline constexpr std::array<std::string_view, 7> LOOKING_LEFT{
    "twemoji/1f426-200d-2b1b", "twemoji/1f426", "twemoji/1f985", "twemoji/1f54a",
    "twemoji/1f409",           "twemoji/1f432", "twemoji/1f9be"};

constexpr bool LooksLeft(std::string_view reference) {
    for (std::string_view left : LOOKING_LEFT) {
        if (left == reference) {
            return true;
        }
    }
    return false;
}

inline constexpr const char* HEART = "twemoji/2764";
inline constexpr const char* HEART_EMPTY = "twemoji/1f90d";
inline constexpr const char* STAR = "twemoji/2b50";
inline constexpr const char* SPARKLES = "twemoji/2728";
inline constexpr const char* GLOW_STAR = "twemoji/1f31f";
inline constexpr const char* COLLISION = "twemoji/1f4a5";
inline constexpr const char* LIGHTNING = "twemoji/26a1";
inline constexpr const char* SWORDS = "twemoji/2694";
inline constexpr const char* SHIELD = "twemoji/1f6e1";
inline constexpr const char* TROPHY = "twemoji/1f3c6";
inline constexpr const char* SKULL = "twemoji/1f480";
inline constexpr const char* CROWN = "twemoji/1f451";
inline constexpr const char* COIN = "twemoji/1fa99";
inline constexpr const char* GEM = "twemoji/1f48e";
inline constexpr const char* FAST_FORWARD = "twemoji/23e9";
inline constexpr const char* TARGET = "twemoji/1f3af";
inline constexpr const char* CLOUD = "twemoji/2601";
inline constexpr const char* TREE = "twemoji/1f333";
inline constexpr const char* MOUNTAIN = "twemoji/26f0";
inline constexpr const char* CASTLE = "twemoji/1f3f0";
inline constexpr const char* FIRE = "twemoji/1f525";

// The special attacks: row, column, bomb, every dot of a colour.
inline constexpr const char* SPECIAL_HORIZONTAL = "twemoji/2194";
inline constexpr const char* SPECIAL_VERTICAL = "twemoji/2195";
inline constexpr const char* SPECIAL_BOMB = "twemoji/1f4a3";
inline constexpr const char* SPECIAL_SAME_TYPE = "twemoji/1f308";

} // namespace ArtPictures
