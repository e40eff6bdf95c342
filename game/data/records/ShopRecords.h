#pragma once
// The currency shop's items, and the backend's catalog item they (and the heroes) are built from.

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct ShopCatalogElement {
    std::string Id;
    std::string Name;
    // How much of the item's own currency it gives.
    std::int32_t Quantity = 0;
    // "Gems" or "Coins".
    std::string Type;
    std::int32_t Price = 0;
    // "CO" or "GE": the currency of the price.
    std::string Currency;
};
HALVANE_RECORD_JSON(ShopCatalogElement, Id, Name, Quantity, Type, Price, Currency)

struct CatalogItemBundle {
    std::map<std::string, std::uint32_t> BundledVirtualCurrencies;
};
HALVANE_RECORD_JSON(CatalogItemBundle, BundledVirtualCurrencies)

// One entry of the "ShopCatalog" and "Heroes" lists.
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::optional<CatalogItemBundle> Bundle;
    // A JSON text; heroes carry their stats, skins and rarity in it.
    std::string CustomData;
};
HALVANE_RECORD_JSON(CatalogItem, ItemId, ItemClass, DisplayName, VirtualCurrencyPrices, Bundle, CustomData)
