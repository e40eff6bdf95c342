#pragma once
// One fighter of a match, made from a hero record when the match starts. Every lookup of a
// fighter goes by its slot, never by its position in the team: the endless mode replaces a
// defeated fighter by appending the newcomer, so positions move while slots stay.

#include <cstdint>
#include <string>

struct TeamHero {
    std::string Id;
    std::int32_t Level = 0;
    std::int32_t Atk = 0;
    std::int32_t Def = 0;
    // Full hit points for this match.
    float Hp = 0.0f;
    float CurrentHp = 0.0f;
    // "TeamMember1" .. "TeamMember4"; the dot colours Hero1 .. Hero4 belong to these slots in order.
    std::string TeamHeroIndex;
};
