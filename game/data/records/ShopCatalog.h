#pragma once
// The currency shop: gem packs and coin packs, built from the backend's catalog items at the
// shop's first opening and then kept.

#include "game/data/records/ShopRecords.h"

#include <vector>

class ShopCatalog {
public:
    void LoadCatalog(const std::vector<CatalogItem>& shopCatalogItems);
    // Both lists hold at least one item; a catalog of one kind only is reloaded at each opening.
    bool IsCatalogInitialized() const { return !gemsCatalogElements.empty() && !coinsCatalogElements.empty(); }
    std::vector<ShopCatalogElement>& GetGemsCatalog() { return gemsCatalogElements; }
    std::vector<ShopCatalogElement>& GetCoinsCatalog() { return coinsCatalogElements; }
    void ResetCatalogs();

private:
    std::vector<ShopCatalogElement> gemsCatalogElements;
    std::vector<ShopCatalogElement> coinsCatalogElements;
};
