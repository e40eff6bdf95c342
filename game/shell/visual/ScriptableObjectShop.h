#pragma once
// The shop visuals table: currency pictures by currency code ("CO", "GE"), product pictures by
// product id ("coin1"), and the short notices that play once by the ids of
// CustomEnums::RewardTypeId ("RewardCoins", "RewardGems", "RewardDouble", "AdNotReady",
// "BoardNoMovesAvailable", "HeroDamage"). Loaded from "Design/ScriptableObjectShop".

#include "game/shell/visual/VisualAssets.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptableObjectShop {
public:
    struct Currency {
        std::string Id;
        std::optional<std::string> CurrencyImage;
    };
    struct Products {
        std::string Id;
        std::optional<std::string> ProductImage;
    };
    struct RewardAnimations {
        std::string Id;
        std::optional<RewardNotice> RewardAnimator;
    };

    static constexpr std::string_view RESOURCE_PATH = "Design/ScriptableObjectShop";

    std::vector<Currency> currencies;
    std::vector<Products> products;
    std::vector<RewardAnimations> rewardAnimations;

    // First entry with exactly this id decides; nullptr when none matches or it has no value.
    const std::string* GetCurrencyImage(std::string_view id) const;
    const std::string* GetProductImage(std::string_view id) const;
    const RewardNotice* GetRewardAnimator(std::string_view id) const;

    static ScriptableObjectShop Load(std::string_view resourcePath = RESOURCE_PATH);
    static ScriptableObjectShop FromJson(const nlohmann::json& json);
};
HALVANE_RECORD_JSON(ScriptableObjectShop::Currency, Id, CurrencyImage)
HALVANE_RECORD_JSON(ScriptableObjectShop::Products, Id, ProductImage)
HALVANE_RECORD_JSON(ScriptableObjectShop::RewardAnimations, Id, RewardAnimator)
HALVANE_RECORD_JSON(ScriptableObjectShop, currencies, products, rewardAnimations)
