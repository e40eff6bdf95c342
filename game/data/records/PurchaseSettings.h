#pragma once
// Price settings from the "PurchaseSettings" object of the game settings. Only the level-up
// price uses them on the client; the rest are carried for the backend's sake.

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <string>

struct PurchaseSettings {
    std::int32_t CoinsGainedPerAd = 0;
};
HALVANE_RECORD_JSON(PurchaseSettings, CoinsGainedPerAd)

struct CustomPurchaseSettings : PurchaseSettings {
    std::int32_t ExtraLifeCoinsCost = 0;
    std::int32_t ExtraTimeCoinsCost = 0;
    std::int32_t BasePriceCoinsPerLevelUp = 0;
    float MultiplierCoinsPerLevelUp = 0.0f;
    std::string TalentUpCurrency;
    float MultiplierPricePerTalentUp = 0.0f;
    std::int32_t BasePricePerTalentNormAtkDmgUp = 0;
    std::int32_t BasePricePerTalentSpecAtkDmgUp = 0;
    std::int32_t BasePricePerTalentCritChangeUp = 0;
    std::int32_t BasePricePerTalentSpellRegenUp = 0;
    std::int32_t AuraSkinGemsPrice = 0;
    std::int32_t SpellSkinGemsPrice = 0;

    // Coins for one level from `level`, a multiple of 5.
    std::int32_t GetLevelUpPrice(std::int32_t level) const;
};
HALVANE_RECORD_JSON(CustomPurchaseSettings, CoinsGainedPerAd, ExtraLifeCoinsCost, ExtraTimeCoinsCost,
                    BasePriceCoinsPerLevelUp, MultiplierCoinsPerLevelUp, TalentUpCurrency,
                    MultiplierPricePerTalentUp, BasePricePerTalentNormAtkDmgUp, BasePricePerTalentSpecAtkDmgUp,
                    BasePricePerTalentCritChangeUp, BasePricePerTalentSpellRegenUp, AuraSkinGemsPrice,
                    SpellSkinGemsPrice)
