#pragma once
// The player's team as the stored team slots name it.

#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroesCatalog.h"

#include <vector>

class PlayerPrefsManager;

class TeamBuilder {
public:
    // Always four distinct bought heroes, one per slot: each slot keeps the hero its preference
    // names while the player owns it (and no earlier slot holds it); every other slot - empty,
    // naming a hero gone from the catalog, not bought or twice - takes the first bought hero of the
    // catalog not yet in the team, in slot order. A player without a stored team so gets the first
    // four bought heroes. Fewer than four bought heroes throws std::runtime_error. All four slots
    // are written back, so the stored team always matches the one built.
    static std::vector<TeamHeroElement> BuildTeam(HeroesCatalog& heroesCatalog,
                                                  PlayerPrefsManager& playerPrefsManager);

    // A team record sharing the catalog hero's stats and settings.
    static TeamHeroElement MakeMember(const CatalogHeroElement& hero, std::string_view teamIndex);
};
