#pragma once

#include <cstdint>

// What a cell holds. The values are part of the board lab's format and of saved situations, so
// they never change.
enum class DotType : int32_t {
    None = 0,  // no colour: lets a same-type explosion pick the most frequent one
    Empty = 1, // placeholder of GetEmptyDot; never stands on a populated board
    HorizontalExplosion = 2,
    VerticalExplosion = 3,
    SameTypeExplosion = 4,
    BombExplosion = 5,
    Hero1 = 6, // "TeamMember1"
    Hero2 = 7,
    Hero3 = 8,
    Hero4 = 9, // "TeamMember4"
};

// Every "is it special" test of the board goes through this one range.
constexpr bool IsSpecialDotType(DotType type) {
    return type >= DotType::HorizontalExplosion && type <= DotType::BombExplosion;
}

constexpr bool IsNormalDotType(DotType type) {
    return type >= DotType::Hero1 && type <= DotType::Hero4;
}
