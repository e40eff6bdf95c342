/*
 * Reads the shop's visuals into three separate lists and looks each up by id, so the same id may
 * stand in more than one list without clashing. Results point into the table, which must outlive
 * them and keep its lists unchanged.
 */
#include "game/shell/visual/ScriptableObjectShop.h"

#include "game/shell/visual/VisualTableLoad.h"

const std::string* ScriptableObjectShop::GetCurrencyImage(std::string_view id) const {
    return FirstEntryValue(currencies, id, &Currency::CurrencyImage);
}

const std::string* ScriptableObjectShop::GetProductImage(std::string_view id) const {
    return FirstEntryValue(products, id, &Products::ProductImage);
}

const RewardNotice* ScriptableObjectShop::GetRewardAnimator(std::string_view id) const {
    return FirstEntryValue(rewardAnimations, id, &RewardAnimations::RewardAnimator);
}

ScriptableObjectShop ScriptableObjectShop::Load(std::string_view resourcePath) {
    return LoadVisualTable<ScriptableObjectShop>(resourcePath);
}

ScriptableObjectShop ScriptableObjectShop::FromJson(const nlohmann::json& json) {
    return JsonRead::Read<ScriptableObjectShop>(json);
}
