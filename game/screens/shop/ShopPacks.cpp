/*
 * Sorts and trims the coin packs for the shop rows and compares a pack's price with the balance
 * handed in.
 */
#include "game/screens/shop/ShopPacks.h"

#include "game/data/records/BaseEnums.h"

#include <algorithm>

namespace ShopPacks {

std::vector<ShopCatalogElement> InRowOrder(const std::vector<ShopCatalogElement>& coinsCatalog,
                                           std::size_t rowCount) {
    std::vector<ShopCatalogElement> packs = coinsCatalog;
    // Stable, so packs of equal quantity keep their catalog order.
    std::stable_sort(packs.begin(), packs.end(), [](const ShopCatalogElement& a, const ShopCatalogElement& b) {
        return a.Quantity < b.Quantity;
    });
    // Cut after sorting, so the largest packs drop out: seven packs for five rows lose the top
    // two.
    if (packs.size() > rowCount) {
        packs.resize(rowCount);
    }
    return packs;
}

bool CanAfford(const ShopCatalogElement& pack, std::int32_t coins, std::int32_t gems) {
    if (pack.Currency == BaseEnums::Currency::Coins) {
        return coins >= pack.Price;
    }
    if (pack.Currency == BaseEnums::Currency::Gems) {
        return gems >= pack.Price;
    }
    return true;
}

} // namespace ShopPacks
