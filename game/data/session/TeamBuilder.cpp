#include "game/data/session/TeamBuilder.h"

#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"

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
    std::vector<const CatalogHeroElement*> slotHeroes(slots.size(), nullptr);

    if (playerPrefsManager.GetString(std::string(slots[0])).empty()) {
        const auto bought = heroesCatalog.GetBoughtHeroes();
        if (bought.size() < slots.size()) {
            throw std::runtime_error("A new team needs four bought heroes, the player has " +
                                     std::to_string(bought.size()));
        }
        for (std::size_t k = 0; k < slots.size(); ++k) {
            slotHeroes[k] = bought[k];
        }
    } else {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::string heroId = playerPrefsManager.GetString(std::string(slots[k]));
            if (heroId.empty()) {
                continue;
            }
            for (const auto& hero : heroesCatalog.GetHeroesCatalog()) {
                if (hero.Id == heroId) {
                    slotHeroes[k] = &hero;
                    break;
                }
            }
        }
    }

    std::vector<TeamHeroElement> team;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slotHeroes[k] == nullptr) {
            continue;
        }
        team.push_back(MakeMember(*slotHeroes[k], slots[k]));
        playerPrefsManager.SetString(std::string(slots[k]), slotHeroes[k]->Id);
    }
    return team;
}
