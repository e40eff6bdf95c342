/*
 * Holds the hero team as a vector and replaces members slot by slot. UpdateTeamMember makes its
 * refusals before touching the vector, so false means the team is unchanged. It restores slot
 * order after a change, while LoadMembers keeps the order it is given.
 */
#include "game/data/records/TeamMembers.h"

#include "engine/core/Log.h"
#include "game/data/records/CustomEnums.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TeamMembers::LoadMembers(const std::vector<TeamHeroElement>& members) {
    teamMembers = members;
}

// Goes on through the team after a match, to detect a duplicate id. The pointer refers into the
// vector, so a later LoadMembers or successful UpdateTeamMember can invalidate it.
TeamHeroElement* TeamMembers::GetTeamMemberByHeroId(std::string_view heroId) {
    TeamHeroElement* found = nullptr;
    for (auto& member : teamMembers) {
        if (member.Id != heroId) {
            continue;
        }
        if (found) {
            throw std::runtime_error("Two team members with hero id " + member.Id);
        }
        found = &member;
    }
    return found;
}

bool TeamMembers::UpdateTeamMember(TeamHeroElement teamHeroElement, std::string_view teamIndex) {
    // This covers the target slot too: putting a hero into the slot it already holds is refused.
    bool alreadyInTeam = std::any_of(teamMembers.begin(), teamMembers.end(),
                                     [&](const TeamHeroElement& member) { return member.Id == teamHeroElement.Id; });
    if (alreadyInTeam) {
        engine::LogWarning("Hero already in team: " + teamHeroElement.Id);
        return false;
    }
    const auto& slots = CustomEnums::TeamMembers::Slots;
    if (std::find(slots.begin(), slots.end(), teamIndex) == slots.end()) {
        return false;
    }
    // A slot nobody holds (its hero left the catalog) is filled: the team must get back to four.
    auto slot = std::find_if(teamMembers.begin(), teamMembers.end(),
                             [&](const TeamHeroElement& member) { return member.TeamIndex == teamIndex; });
    if (slot != teamMembers.end()) {
        teamMembers.erase(slot);
    }
    // Overwrites whatever TeamIndex the caller's element carried, before the sort below relies on
    // it.
    teamHeroElement.TeamIndex = std::string(teamIndex);
    teamMembers.push_back(std::move(teamHeroElement));
    // Ordinal text order of the slot names, as the slots are read everywhere in that order.
    std::stable_sort(teamMembers.begin(), teamMembers.end(),
                     [](const TeamHeroElement& a, const TeamHeroElement& b) { return a.TeamIndex < b.TeamIndex; });
    return true;
}
