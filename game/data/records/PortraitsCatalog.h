#pragma once
// Profile portraits, one per hero skin, always priced in gems.

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PortraitCatalogElement {
    // The id of the hero skin the portrait shows.
    std::string Id;
    std::string HeroId;
    std::int32_t Price = 0;
    std::string Currency;
    bool IsBought = false;
    bool IsEquipped = false;
};
HALVANE_RECORD_JSON(PortraitCatalogElement, Id, HeroId, Price, Currency, IsBought, IsEquipped)

class PortraitsCatalog {
public:
    void LoadCatalog(const std::vector<PortraitCatalogElement>& portraits) { portraitsCatalogElements = portraits; }
    std::vector<PortraitCatalogElement>& GetPortraitsCatalog() { return portraitsCatalogElements; }

    // The one portrait with the id; none or several throws std::runtime_error.
    PortraitCatalogElement& BuyPortrait(std::string_view portraitId);
    // Equips without touching the others: the portrait screen un-equips them first.
    PortraitCatalogElement& EquipPortrait(std::string_view portraitId);

private:
    std::vector<PortraitCatalogElement> portraitsCatalogElements;
};
