// The currency shop: gems for coins. "getShopCatalog" and "buyProductWithCurrency".

#include "server/functions/Functions.h"

#include <climits>

namespace server {

nlohmann::json GetShopCatalog(FunctionContext& ctx, const Args& args) {
    nlohmann::json items = nlohmann::json::array();
    for (const CoinPackContent& pack : ctx.content.coinPacks) {
        items.push_back({
            {"ItemId", pack.id},
            {"ItemClass", "Coins"},
            {"DisplayName", pack.name},
            {"VirtualCurrencyPrices", {{"CO", 0}, {"GE", pack.gemsPrice}}},
            {"Bundle", {{"BundledVirtualCurrencies", {{"CO", pack.coins}}}}},
        });
    }
    return {{"ShopCatalog", items}};
}

nlohmann::json BuyProductWithCurrency(FunctionContext& ctx, const Args& args) {
    std::string productId = args.Text("ProductId");
    const CoinPackContent* pack = ctx.content.FindCoinPack(productId);
    if (!pack) {
        Refuse("UnknownProduct", "no product \"" + productId + "\"");
    }
    // Checked before paying: a pack whose coins could not all be kept must not take the gems. The
    // game reads all-zero records as "nothing bought".
    if (Balance(ctx.state, "CO") + pack->coins > INT32_MAX || !CanAfford(ctx.state, "GE", pack->gemsPrice)) {
        nlohmann::json none = {{"Coins", 0}, {"Gems", 0}};
        return {{"PurchasedCurrencies", none}, {"PaidCurrencies", none}};
    }
    Spend(ctx, "GE", pack->gemsPrice, "buyProductWithCurrency:" + pack->id);
    std::int64_t coins = Grant(ctx, "CO", pack->coins, "buyProductWithCurrency:" + pack->id);
    return {{"PurchasedCurrencies", {{"Coins", coins}, {"Gems", 0}}},
            {"PaidCurrencies", {{"Coins", 0}, {"Gems", pack->gemsPrice}}}};
}

} // namespace server
