#pragma once
// What a player can pay for in the hero screens, from the session's balances and the shared price
// rules: a hero or a skin in its own currency ("CO" coins, "GE" gems; any other is never
// affordable), a level-up always in coins. The customize panel and the catalog cards ask the same.

#include "game/data/records/HeroRecords.h"

#include <cstdint>
#include <string_view>

namespace Halvane {
class SessionDataManager;
} // namespace Halvane

// What the next level of a hero costs and gives; only the price is shown.
struct LevelUpVariants {
    std::int32_t LevelUpPrice = 0;
    std::int32_t AtkIncreaseValue = 0;
    std::int32_t DefIncreaseValue = 0;
    std::int32_t HpIncreaseValue = 0;
};

class HeroPurchaseRules {
public:
    static bool CanUserBuyHero(const Halvane::SessionDataManager& session, const CatalogHeroElement& hero);
    static bool CanUserBuySkin(const Halvane::SessionDataManager& session, const Skin& skin);
    static bool CanUserBuyLevelUp(const Halvane::SessionDataManager& session, const LevelUpVariants& variants);
    // True when the balance of that currency covers the price.
    static bool CanAfford(const Halvane::SessionDataManager& session, std::string_view currency, std::int32_t price);

    // The price of one level from `heroLevel` and the per-level increases of the hero's level-1
    // stats; all 0 for a hero the catalog does not have.
    static LevelUpVariants GetLevelUpVariants(Halvane::SessionDataManager& session, std::string_view heroId,
                                              std::int32_t heroLevel);
};
