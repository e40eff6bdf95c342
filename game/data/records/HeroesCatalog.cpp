/*
 * Keeps the hero list and answers lookups, purchases and level-1 copies from it. GetHero and
 * BuyHero return pointers into the list, so what is written through them changes the catalog
 * itself. GetBaseHero finds its hero through GetHero and so accepts skin ids too, while BuyHero
 * takes the exact hero id only.
 */
#include "game/data/records/HeroesCatalog.h"

#include "game/data/rules/HeroRules.h"

#include <stdexcept>

namespace {

constexpr std::string_view SEASON_2020 = "_2020";
constexpr std::string_view SEASON_XMAS = "_xmas";

void RemoveEvery(std::string& text, std::string_view part) {
    // Searches again from the cut itself, because the rest of the text has moved down to it. An
    // empty part would be found forever, so it must not be passed.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

void HeroesCatalog::LoadCatalog(const std::vector<CatalogHeroElement>& newHeroes) {
    heroes = newHeroes;
}

std::string HeroesCatalog::GetCleanedHeroId(std::string_view heroSkinId) {
    std::string id(heroSkinId);
    // The ending decides whether to clean at all; after that both markers go wherever they stand.
    // "corvo_2020_xmas" becomes "corvo", but "corvo_xmas_gold" is left whole.
    if (heroSkinId.ends_with(SEASON_2020) || heroSkinId.ends_with(SEASON_XMAS)) {
        RemoveEvery(id, SEASON_2020);
        RemoveEvery(id, SEASON_XMAS);
    }
    return id;
}

CatalogHeroElement* HeroesCatalog::GetHero(std::string_view heroId) {
    for (auto& hero : heroes) {
        if (hero.Id == heroId) {
            return &hero;
        }
    }
    // A skin id names its hero whatever the skin is called ("lumi_gold", "nirelle_frost").
    for (auto& hero : heroes) {
        for (const auto& skin : hero.Skins) {
            if (skin.Id == heroId) {
                return &hero;
            }
        }
    }
    std::string cleaned = GetCleanedHeroId(heroId);
    for (auto& hero : heroes) {
        if (hero.Id == cleaned) {
            return &hero;
        }
    }
    return nullptr;
}

std::optional<CatalogHeroElement> HeroesCatalog::GetBaseHero(std::string_view heroId,
                                                             const HeroStatsVariants& heroStatsVariants) {
    const CatalogHeroElement* hero = GetHero(heroId);
    if (!hero) {
        return std::nullopt;
    }
    CatalogHeroElement base;
    base.Id = hero->Id;
    base.Name = hero->Name;
    base.Currency = hero->Currency;
    base.Price = hero->Price;
    base.Skins = hero->Skins;
    base.Settings = hero->Settings;
    base.IsBought = false;

    const ::Stats& current = *hero->Stats;
    const std::int32_t percentage = heroStatsVariants.IncreaseHeroStatsPerLevelPercentage;
    // Needs a new object: writing level 1 into the shared stats would also reset the catalog hero
    // and the team member made from it.
    base.Stats = std::make_shared<::Stats>();
    base.Stats->Level = 1;
    base.Stats->Exp = 0;
    base.Stats->Atk = HeroRules::GetBaseHeroStat(current.Atk, percentage, current.Level);
    base.Stats->Def = HeroRules::GetBaseHeroStat(current.Def, percentage, current.Level);
    base.Stats->Hp = HeroRules::GetBaseHeroStat(current.Hp, percentage, current.Level);
    return base;
}

CatalogHeroElement* HeroesCatalog::BuyHero(std::string_view heroId) {
    CatalogHeroElement* found = nullptr;
    for (auto& hero : heroes) {
        if (hero.Id != heroId) {
            continue;
        }
        // The loop runs through the whole list before anything is marked, so a duplicate id throws
        // with the catalog unchanged.
        if (found) {
            throw std::runtime_error("Two catalog heroes with id " + hero.Id);
        }
        found = &hero;
    }
    if (!found) {
        return nullptr;
    }
    found->IsBought = true;
    for (auto& skin : found->Skins) {
        // The base skin carries the hero's own id. Without such a skin only the hero is marked.
        if (skin.Id == found->Id) {
            skin.IsBought = true;
            break;
        }
    }
    return found;
}

std::vector<CatalogHeroElement*> HeroesCatalog::GetBoughtHeroes() {
    std::vector<CatalogHeroElement*> bought;
    for (auto& hero : heroes) {
        if (hero.IsBought) {
            bought.push_back(&hero);
        }
    }
    return bought;
}
