#pragma once
// Builds the hero catalog and the portrait catalog from the answer of "getHeroesCatalog". Each
// step throws std::runtime_error (or RecordReadError) on data it cannot make sense of, which the
// loader's cloud call turns into its failure path.

#include "game/data/records/HeroRecords.h"
#include "game/data/records/PortraitsCatalog.h"
#include "game/data/records/ShopRecords.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HeroesCatalogBuilder {
public:
    // The catalog heroes, not bought, from the backend's catalog items in their order: price in
    // coins when the item has a non-zero coins price, else in gems (0 when none); id lower-cased
    // and trimmed; a base skin (the hero's own id, price 0, no currency) appended when the skin list
    // lacks one; level 1 with hit points rounded half to even.
    static std::vector<CatalogHeroElement> BuildHeroes(const std::vector<CatalogItem>& heroItems);

    // One portrait per skin of every hero, in order, always priced in gems.
    static std::vector<PortraitCatalogElement> BuildPortraits(const std::vector<CatalogHeroElement>& heroes,
                                                              const std::vector<std::string>& boughtPortraits,
                                                              std::string_view equippedPortraitId);

    // Applies the "BoughtHeroes" list: each entry names exactly one catalog hero, whose base skin
    // and the named skins become bought and whose stats become the player's.
    static void ApplyBoughtHeroes(std::vector<CatalogHeroElement>& heroes,
                                  const nlohmann::json& boughtHeroes);

    static std::int32_t CalculatePortraitPrice(const CatalogHeroElement& catalogHeroElement,
                                               std::size_t skinIndex);

    // Lower case, surrounding white space removed: how every hero id from the backend is compared.
    static std::string CleanId(std::string_view id);
};
