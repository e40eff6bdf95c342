/*
 * Hands the configured multiplier and base price to PriceRules, which computes the price.
 */
#include "game/data/records/PurchaseSettings.h"

#include "game/data/rules/PriceRules.h"

std::int32_t CustomPurchaseSettings::GetLevelUpPrice(std::int32_t level) const {
    return PriceRules::GetLevelUpPrice(level, MultiplierCoinsPerLevelUp, BasePriceCoinsPerLevelUp);
}
