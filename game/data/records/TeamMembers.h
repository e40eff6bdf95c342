#pragma once
// The player's team: up to four members, each in a named slot, kept sorted by slot.

#include "game/data/records/HeroRecords.h"

#include <string_view>
#include <vector>

class TeamMembers {
public:
    void LoadMembers(const std::vector<TeamHeroElement>& members);
    std::vector<TeamHeroElement>& GetTeamMembers() { return teamMembers; }
    const std::vector<TeamHeroElement>& GetTeamMembers() const { return teamMembers; }

    // nullptr when no member has the id; throws std::runtime_error when two have it.
    TeamHeroElement* GetTeamMemberByHeroId(std::string_view heroId);

    // Puts the member into the slot, in place of the one there or into the slot when nobody holds
    // it. Refuses, with the warning "Hero already in team: <id>", a hero already in the team, and
    // quietly a slot name that is none of the four. Answers whether the team changed.
    bool UpdateTeamMember(TeamHeroElement teamHeroElement, std::string_view teamIndex);

private:
    std::vector<TeamHeroElement> teamMembers;
};
