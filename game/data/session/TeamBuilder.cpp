#include "game/data/session/TeamBuilder.h"

#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

TeamHeroElement TeamBuilder::MakeMember(const CatalogHeroElement& hero, std::string_view teamIndex) {
    TeamHeroElement member;
    member.Id = hero.Id;
    member.Name = hero.Name;
    member.Stats = hero.Stats;
    member.Settings = hero.Settings;
    member.TeamIndex = std::string(teamIndex);
    return member;
}

std::vector<TeamHeroElement> TeamBuilder::BuildTeam(HeroesCatalog& heroesCatalog,
                                                    PlayerPrefsManager& playerPrefsManager) {
    const auto& slots = CustomEnums::TeamMembers::Slots;
    const auto bought = heroesCatalog.GetBoughtHeroes();
    // The backend accepts a match only from four distinct heroes the player owns, so a team with
    // fewer could never win anything.
    if (bought.size() < slots.size()) {
        throw std::runtime_error("A team needs four bought heroes, the player has " + std::to_string(bought.size()));
    }
    std::vector<const CatalogHeroElement*> slotHeroes(slots.size(), nullptr);
    auto taken = [&](const CatalogHeroElement* hero) {
        return std::find(slotHeroes.begin(), slotHeroes.end(), hero) != slotHeroes.end();
    };

    // A stored slot keeps its hero while the player owns it and no earlier slot has it.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::string heroId = playerPrefsManager.GetString(std::string(slots[k]));
        auto stored = std::find_if(bought.begin(), bought.end(),
                                   [&](const CatalogHeroElement* hero) { return hero->Id == heroId; });
        if (!heroId.empty() && stored != bought.end() && !taken(*stored)) {
            slotHeroes[k] = *stored;
        }
    }
    std::vector<std::string> repairs(slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::string heroId = playerPrefsManager.GetString(std::string(slots[k]));
        if (slotHeroes[k] == nullptr && !heroId.empty()) {
            repairs[k] = heroId;
        }
    }
    // Every other slot, in slot order, takes the first owned hero of the catalog not in the team.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slotHeroes[k] != nullptr) {
            continue;
        }
        auto next = std::find_if(bought.begin(), bought.end(), [&](const CatalogHeroElement* hero) { return !taken(hero); });
        slotHeroes[k] = *next;
        if (!repairs[k].empty()) {
            engine::Log("Team: slot " + std::string(slots[k]) + " named " + repairs[k] +
                            ", not an owned hero free for it; " + (*next)->Id + " takes it");
        }
    }

    std::vector<TeamHeroElement> team;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        team.push_back(MakeMember(*slotHeroes[k], slots[k]));
        playerPrefsManager.SetString(std::string(slots[k]), slotHeroes[k]->Id);
    }
    return team;
}
