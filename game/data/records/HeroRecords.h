#pragma once
// The records of heroes as the backend sends them. A team member shares its `Stats` and
// `Settings` objects with the catalog hero it was made from, so a level-up written into one is
// seen through the other; hence the shared pointers. Readers never leave them null.

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Stats {
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t Atk = 0;
    float Hp = 0.0f;
    std::int32_t Def = 0;
};
HALVANE_RECORD_JSON(Stats, Level, Exp, Atk, Hp, Def)

// One look of a hero; its id is also the id of the matching portrait.
struct Skin {
    std::string Id;
    std::string Currency;
    std::int32_t Price = 0;
    bool IsBought = false;
};
HALVANE_RECORD_JSON(Skin, Id, Currency, Price, IsBought)

struct Settings {
    std::string Rarity;
};
HALVANE_RECORD_JSON(Settings, Rarity)

struct CatalogHeroElement {
    std::string Id;
    std::string Name;
    std::string Currency;
    std::shared_ptr<::Stats> Stats = std::make_shared<::Stats>();
    std::vector<Skin> Skins;
    std::shared_ptr<::Settings> Settings = std::make_shared<::Settings>();
    std::int32_t Price = 0;
    bool IsBought = false;
};
HALVANE_RECORD_JSON(CatalogHeroElement, Id, Name, Currency, Stats, Skins, Settings, Price, IsBought)

struct TeamHeroElement {
    std::string Id;
    std::string Name;
    std::shared_ptr<::Stats> Stats = std::make_shared<::Stats>();
    std::shared_ptr<::Settings> Settings = std::make_shared<::Settings>();
    // "TeamMember1" .. "TeamMember4", or "NotAssigned" on the bench.
    std::string TeamIndex;
    std::string EquippedSkin;
};
HALVANE_RECORD_JSON(TeamHeroElement, Id, Name, Stats, Settings, TeamIndex, EquippedSkin)
