// The currency shop: a pack gives its coins for its gems, exactly once per call, and nothing when
// the player cannot pay or could not keep the coins.

#include "FunctionHarness.h"

#include <climits>

namespace server {
namespace {

using nlohmann::json;

// An expected currency record. Both keys are present even when one amount is zero, as in the
// answers.
json Records(std::int64_t coins, std::int64_t gems) {
    return {{"Coins", coins}, {"Gems", gems}};
}

TEST(BuyProductWithCurrency, EveryPackGivesItsCoinsForItsGems) {
    for (const CoinPackContent& pack : ShippedContent().coinPacks) {
        FunctionHarness player;
        // Starts with 7 coins and 3 gems more than the price, so the end balances show that the
        // pack is added to what was there and only its price is taken.
        player.SetBalance(7, pack.gemsPrice + 3);
        json answer = player.Result("buyProductWithCurrency", {{"ProductId", pack.id}});
        EXPECT_EQ(answer["PurchasedCurrencies"], Records(pack.coins, 0)) << pack.id;
        EXPECT_EQ(answer["PaidCurrencies"], Records(0, pack.gemsPrice)) << pack.id;
        EXPECT_EQ(player.Coins(), 7 + pack.coins);
        EXPECT_EQ(player.Gems(), 3);
        // One purchase leaves two rows, and the reason names the function and the pack, as in
        // "buyProductWithCurrency:coin1".
        ASSERT_EQ(player.lastRows.size(), 2u);
        EXPECT_EQ(player.lastRows[0].reason, "buyProductWithCurrency:" + pack.id);
    }
}

TEST(BuyProductWithCurrency, AnswersNothingBoughtWhenRefused) {
    const CoinPackContent& pack = ShippedContent().coinPacks[0];
    struct Case {
        const char* name;
        std::int64_t coins, gems;
    };
    // The first case is one gem short. In the second the balance plus the pack comes to INT32_MAX
    // + 1, the first total that no longer fits. The pack is subtracted before the 1 is added, so
    // the expression itself stays in range.
    const Case cases[] = {
        {"NotEnoughGems", 1'000'000, pack.gemsPrice - 1},
        {"CoinsWouldOverflow", INT32_MAX - pack.coins + 1, 1000},
    };
    for (const Case& c : cases) {
        FunctionHarness player;
        player.SetBalance(c.coins, c.gems);
        json answer = player.Result("buyProductWithCurrency", {{"ProductId", pack.id}});
        // A purchase the player cannot make is a normal answer with zero amounts, while an unknown
        // product below is an error. The ids must match exactly, without trimming the leading
        // space.
        EXPECT_EQ(answer["PurchasedCurrencies"], Records(0, 0)) << c.name;
        EXPECT_EQ(answer["PaidCurrencies"], Records(0, 0)) << c.name;
        EXPECT_EQ(player.Coins(), c.coins);
        EXPECT_EQ(player.Gems(), c.gems);
    }
    FunctionHarness player;
    EXPECT_EQ(player.ErrorName("buyProductWithCurrency", {{"ProductId", "gem1"}}), "UnknownProduct");
    EXPECT_EQ(player.ErrorName("buyProductWithCurrency", {{"ProductId", " coin1"}}), "UnknownProduct");
}

TEST(BuyProductWithCurrency, SpendsDownToZeroAndNoFurther) {
    const CoinPackContent& pack = ShippedContent().coinPacks[1];
    FunctionHarness player;
    // Enough for two packs with one gem over. At a price of 10 the balance would go 21, 11, 1, and
    // the last three of the five calls would pay nothing.
    player.SetBalance(0, pack.gemsPrice * 2 + 1);
    int bought = 0;
    for (int i = 0; i < 5; ++i) {
        json answer = player.Result("buyProductWithCurrency", {{"ProductId", pack.id}});
        bought += answer["PaidCurrencies"]["Gems"].get<int>() > 0 ? 1 : 0;
    }
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(player.Gems(), 1);
    EXPECT_EQ(player.Coins(), pack.coins * 2);
}

} // namespace
} // namespace server
