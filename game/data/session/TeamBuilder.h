#pragma once
// The player's team as the stored team slots name it.

#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroesCatalog.h"

#include <vector>

class PlayerPrefsManager;

class TeamBuilder {
public:
    // Without a stored team ("TeamMember1" empty) the first four bought heroes of the catalog take
    // the four slots, and fewer than four throws std::runtime_error. Otherwise each slot takes the
    // hero its preference names, and a slot naming no hero stays empty. Every filled slot is
    // written back, so the stored team always matches the one built.
    static std::vector<TeamHeroElement> BuildTeam(HeroesCatalog& heroesCatalog,
                                                  PlayerPrefsManager& playerPrefsManager);

    // A team record sharing the catalog hero's stats and settings.
    static TeamHeroElement MakeMember(const CatalogHeroElement& hero, std::string_view teamIndex);
};
