#pragma once
// One side of a match. A team is beaten by losing its lives, not its fighters: a fighter brought to
// zero hit points costs a life and stands up again with full hit points.

#include "game/battle/rules/TeamHero.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct Team {
    std::int32_t Lives = 0;
    // 0 .. 1, filled by the player's removed dots; the enemy team never uses it.
    float Mana = 0.0f;
    std::vector<TeamHero> Heroes;

    // The first fighter in the slot, or nullptr.
    TeamHero* GetHeroByTeamIndex(std::string_view teamHeroIndex);
    const TeamHero* GetHeroByTeamIndex(std::string_view teamHeroIndex) const;
};
