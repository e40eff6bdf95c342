#pragma once
// Every hero of the game, bought or not, in catalog order.

#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroStatsVariants.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HeroesCatalog {
public:
    // Keeps a copy of the list; the heroes' stats and settings objects stay shared.
    void LoadCatalog(const std::vector<CatalogHeroElement>& heroes);
    std::vector<CatalogHeroElement>& GetHeroesCatalog() { return heroes; }
    const std::vector<CatalogHeroElement>& GetHeroesCatalog() const { return heroes; }

    // Seasonal skin ids ("corvo_xmas", "corvo_2020") name their hero; other ids stand as they are.
    static std::string GetCleanedHeroId(std::string_view heroSkinId);

    // The hero with this id, else the hero with a skin of this id, else the first hero whose id
    // equals the cleaned id (all case-sensitive), or nullptr. The pointer stays valid until the
    // next LoadCatalog.
    CatalogHeroElement* GetHero(std::string_view heroId);

    // A new record of the hero at level 1 with its level growth undone; shares the settings
    // object, never bought. None when no hero has the cleaned id.
    std::optional<CatalogHeroElement> GetBaseHero(std::string_view heroId,
                                                  const HeroStatsVariants& heroStatsVariants);

    // Marks the hero with exactly this id and its base skin bought. nullptr when there is none;
    // throws std::runtime_error when two heroes carry the id.
    CatalogHeroElement* BuyHero(std::string_view heroId);

    std::vector<CatalogHeroElement*> GetBoughtHeroes();

private:
    std::vector<CatalogHeroElement> heroes;
};
