/*
 * Sorts the backend's catalog items into gem packs and coin packs, each with a single price.
 * LoadCatalog empties both lists, then takes an item only if it has a non-zero price in coins or
 * gems and its class is one of the two kinds; the rest are silently skipped. Prices and quantities
 * pass through ToPrice, as unsigned amounts can exceed the signed fields.
 */
#include "game/data/records/ShopCatalog.h"

#include "game/data/records/CustomEnums.h"
#include "game/data/rules/ExactMath.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace {

std::string Trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<std::uint32_t> Amount(const std::map<std::string, std::uint32_t>& amounts, std::string_view code) {
    auto found = amounts.find(std::string(code));
    if (found == amounts.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Backend amounts are unsigned; a price beyond the 32-bit signed range is held at its maximum.
std::int32_t ToPrice(std::uint32_t amount) {
    // An amount of 3000000000, for example, becomes 2147483647 instead of a negative number.
    return ExactMath::SaturateToInt32(static_cast<std::int64_t>(amount));
}

} // namespace

void ShopCatalog::ResetCatalogs() {
    gemsCatalogElements.clear();
    coinsCatalogElements.clear();
}

void ShopCatalog::LoadCatalog(const std::vector<CatalogItem>& shopCatalogItems) {
    ResetCatalogs();
    for (const auto& item : shopCatalogItems) {
        ShopCatalogElement element;
        auto coins = Amount(item.VirtualCurrencyPrices, CustomEnums::Currency::Coins);
        auto gems = Amount(item.VirtualCurrencyPrices, CustomEnums::Currency::Gems);
        // Coins win when both prices are set. A coin price of 0 counts as none, so 0 coins and 50
        // gems gives a price of 50 gems.
        if (coins && *coins != 0) {
            element.Price = ToPrice(*coins);
            element.Currency = std::string(CustomEnums::Currency::Coins);
        } else if (gems && *gems != 0) {
            element.Price = ToPrice(*gems);
            element.Currency = std::string(CustomEnums::Currency::Gems);
        } else {
            continue;
        }

        bool isGems = item.ItemClass == CustomEnums::ShopType::Gems;
        bool isCoins = item.ItemClass == CustomEnums::ShopType::Coins;
        if (!isGems && !isCoins) {
            continue;
        }
        if (item.Bundle) {
            // Looks up the currency the pack sells, not the one it costs. A bundle without it
            // gives 0, and an item without a bundle keeps the default 0.
            auto quantity = Amount(item.Bundle->BundledVirtualCurrencies,
                                   isGems ? CustomEnums::Currency::Gems : CustomEnums::Currency::Coins);
            element.Quantity = quantity ? ToPrice(*quantity) : 0;
        }
        element.Id = Trimmed(item.ItemId);
        element.Name = item.DisplayName;
        element.Type = item.ItemClass;
        (isGems ? gemsCatalogElements : coinsCatalogElements).push_back(std::move(element));
    }
}
