/*
 * Compares the session's balances with prices and works out what a hero's next level costs and
 * adds. Hero and skin checks both go through CanAfford with the item's own currency, while
 * level-ups compare coins directly. Nothing here changes a balance.
 */
#include "game/screens/customize/HeroPurchaseRules.h"

#include "game/data/records/BaseEnums.h"
#include "game/data/session/SessionDataManager.h"

bool HeroPurchaseRules::CanAfford(const Halvane::SessionDataManager& session, std::string_view currency,
                                  std::int32_t price) {
    if (currency == BaseEnums::Currency::Coins) {
        // An exact balance is enough: 500 coins cover a price of 500, but 499 do not.
        return session.GetUserCoins() >= price;
    }
    if (currency == BaseEnums::Currency::Gems) {
        return session.GetUserGems() >= price;
    }
    return false;
}

bool HeroPurchaseRules::CanUserBuyHero(const Halvane::SessionDataManager& session, const CatalogHeroElement& hero) {
    return CanAfford(session, hero.Currency, hero.Price);
}

bool HeroPurchaseRules::CanUserBuySkin(const Halvane::SessionDataManager& session, const Skin& skin) {
    return CanAfford(session, skin.Currency, skin.Price);
}

bool HeroPurchaseRules::CanUserBuyLevelUp(const Halvane::SessionDataManager& session,
                                          const LevelUpVariants& variants) {
    return session.GetUserCoins() >= variants.LevelUpPrice;
}

LevelUpVariants HeroPurchaseRules::GetLevelUpVariants(Halvane::SessionDataManager& session,
                                                      std::string_view heroId, std::int32_t heroLevel) {
    LevelUpVariants variants;
    // The increases come from the base record's stats, not the player's levelled ones, so they do
    // not grow with earlier level-ups; heroLevel affects only the price.
    const auto base = session.GetBaseHero(heroId);
    if (!base) {
        return variants;
    }
    variants.LevelUpPrice = session.GetLevelsUpPrice(heroLevel, 1);
    variants.AtkIncreaseValue = session.GetLevelUpAtkIncreaseValue(base->Stats->Atk);
    variants.DefIncreaseValue = session.GetLevelUpDefIncreaseValue(base->Stats->Def);
    variants.HpIncreaseValue = session.GetLevelUpHpIncreaseValue(base->Stats->Hp);
    return variants;
}
