/*
 * Finds a team's fighter by slot with a linear search; the returned pointer goes into Heroes, so
 * adding or erasing a fighter can invalidate it.
 */
#include "game/battle/rules/Team.h"

#include <algorithm>

TeamHero* Team::GetHeroByTeamIndex(std::string_view teamHeroIndex) {
    auto found = std::find_if(Heroes.begin(), Heroes.end(),
                              [&](const TeamHero& hero) { return hero.TeamHeroIndex == teamHeroIndex; });
    return found == Heroes.end() ? nullptr : &*found;
}

const TeamHero* Team::GetHeroByTeamIndex(std::string_view teamHeroIndex) const {
    return const_cast<Team*>(this)->GetHeroByTeamIndex(teamHeroIndex);
}
