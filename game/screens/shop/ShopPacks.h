#pragma once
// Which coin pack each shop row shows, and whether the player can pay for it.

#include "game/data/records/ShopRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ShopPacks {

// The coin packs smallest first, at most `rowCount` of them: a shorter catalog fills fewer rows.
// A row buys the pack it shows (its own Id), so packs listed out of order never sell one pack
// under another's figures.
std::vector<ShopCatalogElement> InRowOrder(const std::vector<ShopCatalogElement>& coinsCatalog,
                                           std::size_t rowCount);

// With "CO" the coins must cover the price, with "GE" the gems; any other currency: true.
bool CanAfford(const ShopCatalogElement& pack, std::int32_t coins, std::int32_t gems);

} // namespace ShopPacks
