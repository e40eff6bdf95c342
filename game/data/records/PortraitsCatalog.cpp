/*
 * Marks portraits as bought or equipped in the loaded catalog, finding each by id through
 * SingleMatch. The returned reference points into that catalog, so it must not be kept across
 * LoadCatalog.
 */
#include "game/data/records/PortraitsCatalog.h"

#include "game/data/records/RecordLookup.h"

namespace {

PortraitCatalogElement& FindPortrait(std::vector<PortraitCatalogElement>& portraits, std::string_view portraitId) {
    return SingleMatch(
        portraits, [&](const PortraitCatalogElement& portrait) { return portrait.Id == portraitId; },
        "portrait " + std::string(portraitId));
}

} // namespace

PortraitCatalogElement& PortraitsCatalog::BuyPortrait(std::string_view portraitId) {
    PortraitCatalogElement& portrait = FindPortrait(portraitsCatalogElements, portraitId);
    portrait.IsBought = true;
    // Buying also equips; as in EquipPortrait, the other portraits keep their flags.
    portrait.IsEquipped = true;
    return portrait;
}

PortraitCatalogElement& PortraitsCatalog::EquipPortrait(std::string_view portraitId) {
    PortraitCatalogElement& portrait = FindPortrait(portraitsCatalogElements, portraitId);
    portrait.IsEquipped = true;
    return portrait;
}
