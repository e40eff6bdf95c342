/*
 * Checks how ShopCatalog sorts backend items into a coins list and a gems list by ItemClass and
 * works out price, currency and quantity. Items parses a JSON text with the records' own reader,
 * LoadCatalog takes the result, and the getters show what was kept.
 */
#include "game/data/records/ShopCatalog.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

std::vector<CatalogItem> Items(const char* text) {
    return JsonRead::Read<std::vector<CatalogItem>>(json::parse(text));
}

TEST(ShopCatalog, PricesQuantitiesAndLists) {
    ShopCatalog shop;
    shop.LoadCatalog(Items(R"([
        {"ItemId": " coin1 ", "ItemClass": "Coins", "DisplayName": "Pile", "VirtualCurrencyPrices": {"CO": 0, "GE": 50},
         "Bundle": {"BundledVirtualCurrencies": {"CO": 1000}}},
        {"ItemId": "gem1", "ItemClass": "Gems", "DisplayName": "Gems", "VirtualCurrencyPrices": {"CO": 900, "GE": 5},
         "Bundle": {"BundledVirtualCurrencies": {"CO": 7}}},
        {"ItemId": "free", "ItemClass": "Coins", "VirtualCurrencyPrices": {"CO": 0}},
        {"ItemId": "hat", "ItemClass": "Hats", "VirtualCurrencyPrices": {"CO": 10}}
    ])"));
    // One coins item is left: "free" has no price above zero and "hat" belongs to neither class.
    ASSERT_EQ(shop.GetCoinsCatalog().size(), 1u);
    const auto& coins = shop.GetCoinsCatalog()[0];
    EXPECT_EQ(coins.Id, "coin1");
    EXPECT_EQ(coins.Name, "Pile");
    // The quantity is the bundle's amount of the currency being sold, CO for coins.
    EXPECT_EQ(coins.Quantity, 1000);
    // The coin price of 0 is passed over in favour of 50 GE. For the gems item, 900 CO is not zero
    // and wins over 5 GE.
    EXPECT_EQ(coins.Price, 50);
    EXPECT_EQ(coins.Currency, "GE");
    EXPECT_EQ(coins.Type, "Coins");
    ASSERT_EQ(shop.GetGemsCatalog().size(), 1u);
    EXPECT_EQ(shop.GetGemsCatalog()[0].Price, 900);
    EXPECT_EQ(shop.GetGemsCatalog()[0].Currency, "CO");
    EXPECT_EQ(shop.GetGemsCatalog()[0].Quantity, 0); // the bundle has no gems
    EXPECT_TRUE(shop.IsCatalogInitialized());
}

TEST(ShopCatalog, OneKindOnlyIsNotInitializedAndReloadReplaces) {
    ShopCatalog shop;
    auto coinsOnly = Items(R"([{"ItemId": "coin1", "ItemClass": "Coins", "VirtualCurrencyPrices": {"GE": 5}}])");
    shop.LoadCatalog(coinsOnly);
    // The same list is loaded twice: appending would give two entries, replacing leaves one.
    shop.LoadCatalog(coinsOnly);
    // Coins alone are not enough; in the test above both lists had an entry.
    EXPECT_FALSE(shop.IsCatalogInitialized());
    EXPECT_EQ(shop.GetCoinsCatalog().size(), 1u);
    EXPECT_EQ(shop.GetCoinsCatalog()[0].Quantity, 0);
}

} // namespace
