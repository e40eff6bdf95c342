#include "tests/game/screens/economy/EconomySceneFixture.h"

#include "game/screens/shop/ShopManager.h"

#include <string>
#include <vector>

namespace {

using testing_backend::FunctionAnswers;
using testing_backend::SentRequest;

struct Pack {
    const char* id;
    int coins;
    int gems;
};

CatalogItem CoinPack(const Pack& pack) {
    CatalogItem item;
    item.ItemId = pack.id;
    item.ItemClass = "Coins";
    item.VirtualCurrencyPrices = {{"CO", 0}, {"GE", static_cast<std::uint32_t>(pack.gems)}};
    item.Bundle = CatalogItemBundle{{{"CO", static_cast<std::uint32_t>(pack.coins)}}};
    return item;
}

const std::vector<Pack> DEFAULT_PACKS = {
    {"coin1", 1000, 10}, {"coin2", 2750, 25}, {"coin3", 6000, 50}, {"coin4", 13000, 100}, {"coin5", 35000, 250}};

const char* const ROWS[] = {"shopElementCoinSmall", "shopElementCoinMedium", "shopElementCoinLarge",
                            "shopElementCoinEpic", "shopElementCoinLegendary"};
const char* const BUY[] = {"btnBuyCoinSmall", "btnBuyCoinMedium", "btnBuyCoinLarge", "btnBuyCoinEpic",
                           "btnBuyCoinLegendary"};

class ShopScreenTest : public EconomySceneTest {
protected:
    // The server's side of the shop: its balances, and the first answer of every key it saw.
    struct Server {
        int coins = 1500;
        int gems = 50;
        std::vector<Pack> packs;
        std::map<std::string, Halvane::BackendResponse> answered;
        int granted = 0;
    };

    void StartWith(std::vector<Pack> packs, int coins, int gems) {
        server.packs = packs;
        server.coins = coins;
        server.gems = gems;
        std::vector<CatalogItem> items;
        for (const Pack& pack : packs) {
            items.push_back(CoinPack(pack));
        }
        session().GetLoadedShopCatalogItems() = items;
        session().AddCoins(coins - session().GetUserCoins());
        session().AddGems(gems - session().GetUserGems());
        backend.OnFunction("buyProductWithCurrency", [this](const SentRequest& request) { return Buy(request); });
    }
    Halvane::BackendResponse Buy(const SentRequest& request) {
        const std::string key = request.Header("Idempotency-Key");
        if (auto seen = server.answered.find(key); !key.empty() && seen != server.answered.end()) {
            return seen->second;
        }
        const std::string id = request.Body()["args"]["ProductId"];
        nlohmann::json none = {{"Coins", 0}, {"Gems", 0}};
        nlohmann::json result = {{"PurchasedCurrencies", none}, {"PaidCurrencies", none}};
        for (const Pack& pack : server.packs) {
            if (pack.id == id && server.gems >= pack.gems) {
                server.gems -= pack.gems;
                server.coins += pack.coins;
                ++server.granted;
                result = {{"PurchasedCurrencies", {{"Coins", pack.coins}, {"Gems", 0}}},
                          {"PaidCurrencies", {{"Coins", 0}, {"Gems", pack.gems}}}};
            }
        }
        return server.answered[key] = FunctionAnswers(result);
    }
    std::string ScreenPanel() override { return "UIShopPanel"; }

    Server server;
};

struct RowsCase {
    const char* name;
    std::vector<Pack> packs;
    // The quantities the rows show, top first; the rows after them are hidden.
    std::vector<std::string> shown;
    // The product the first row buys.
    const char* firstRowBuys;
};

TEST_F(ShopScreenTest, RowsShowThePacksSmallestFirstAndEachBuysThePackItShows) {
    const std::vector<RowsCase> cases = {
        {"five in order", DEFAULT_PACKS, {"1,000", "2,750", "6,000", "13,000", "35,000"}, "coin1"},
        {"three", {{"coin1", 1000, 10}, {"coin2", 2750, 25}, {"coin3", 6000, 50}}, {"1,000", "2,750", "6,000"}, "coin1"},
        {"seven",
         {{"coin1", 1000, 10}, {"coin2", 2750, 25}, {"coin3", 6000, 50}, {"coin4", 13000, 100}, {"coin5", 35000, 250},
          {"coin6", 50000, 300}, {"coin7", 90000, 500}},
         {"1,000", "2,750", "6,000", "13,000", "35,000"},
         "coin1"},
        // Ids out of the order of quantities: the first row shows the smallest pack and buys it.
        {"out of order", {{"coin1", 6000, 5}, {"coin2", 1000, 1}, {"coin3", 2750, 3}}, {"1,000", "2,750", "6,000"}, "coin2"},
        {"none", {}, {}, nullptr},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        session().GetCoinsCatalog().clear();
        session().GetGemsCatalog().clear();
        StartWith(c.packs, 1500, 1000);
        const int before = backend.Calls("buyProductWithCurrency");
        Open(State::Shop);
        for (std::size_t i = 0; i < 5; ++i) {
            const bool filled = i < c.shown.size();
            EXPECT_EQ(Shown(ROWS[i]), filled) << ROWS[i];
            if (filled) {
                EXPECT_EQ(TextOf(std::string(ROWS[i]) + "/imgCard/imgFace/LblQuantity"), c.shown[i]);
            }
        }
        if (c.firstRowBuys != nullptr) {
            Tap(BUY[0]);
            Frames(2);
            ASSERT_EQ(backend.Calls("buyProductWithCurrency"), before + 1);
            EXPECT_EQ(backend.CallsOf("buyProductWithCurrency").back().Body()["args"]["ProductId"], c.firstRowBuys);
        }
        Enter(State::Home);
        Frame();
    }
}

TEST_F(ShopScreenTest, AfterAPurchaseEachButtonFollowsTheNewBalances) {
    StartWith(DEFAULT_PACKS, 1500, 30);
    Open(State::Shop);
    ASSERT_TRUE(Live("btnBuyCoinSmall"));
    ASSERT_TRUE(Live("btnBuyCoinMedium"));
    Tap("btnBuyCoinSmall");
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(Live("btnBuyCoinSmall")) << "no second purchase leaves while the first is on its way";
    Frames(2);
    EXPECT_EQ(session().GetUserGems(), 20);
    EXPECT_EQ(session().GetUserCoins(), 2500);
    EXPECT_EQ(TextOf("lblGems"), "20");
    EXPECT_EQ(TextOf("lblCoins"), "2,500");
    EXPECT_FALSE(LoadingShown());
    // 20 gems still pay the 10 of the small pack, no longer the 25 of the medium one.
    EXPECT_TRUE(Live("btnBuyCoinSmall"));
    EXPECT_FALSE(Shown("btnBuyCoinMedium"));
    EXPECT_TRUE(Live("btnBuyCoinMediumCannotPay"));
}

TEST_F(ShopScreenTest, APackThePlayerCannotPayIsRefusedWithAMessageAndNothingSent) {
    StartWith(DEFAULT_PACKS, 1500, 5);
    Open(State::Shop);
    EXPECT_FALSE(Shown("btnBuyCoinSmall"));
    Tap("btnBuyCoinSmallCannotPay");
    EXPECT_EQ(TextOf("lblShopMessage"), "Not enough gems");
    EXPECT_EQ(backend.Calls("buyProductWithCurrency"), 0);
    EXPECT_EQ(session().GetUserGems(), 5);
}

TEST_F(ShopScreenTest, APurchaseTheServerRefusesChangesNothingAndSaysSo) {
    // Gems spent on another device: the shop still shows 50, the server holds 0.
    StartWith(DEFAULT_PACKS, 1500, 50);
    server.gems = 0;
    Open(State::Shop);
    Tap("btnBuyCoinSmall");
    Frames(2);
    EXPECT_EQ(session().GetUserGems(), 50);
    EXPECT_EQ(session().GetUserCoins(), 1500);
    EXPECT_EQ(TextOf("lblShopMessage"), "Not enough gems");
    EXPECT_FALSE(LoadingShown());
}

TEST_F(ShopScreenTest, APurchaseWhoseAnswerWasLostIsRetriedUnderItsKeyAndGrantedOnce) {
    StartWith(DEFAULT_PACKS, 1500, 50);
    // The first try and every automatic retry of the client commit on the server, and their
    // answers never come back.
    backend.LoseAnswers("buyProductWithCurrency", 4);
    Open(State::Shop);
    Tap("btnBuyCoinSmall");
    Frames(6);
    // The server has granted it; the client cannot know, so it shows nothing granted and says so.
    EXPECT_EQ(server.granted, 1);
    EXPECT_EQ(session().GetUserGems(), 50);
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(GameManager::Shop()->HasUnconfirmedPurchase());
    EXPECT_FALSE(Live("btnBuyCoinSmall"));
    // Left and opened again, the purchase is still unconfirmed and still offered.
    Enter(State::Home);
    Frame();
    Open(State::Shop);
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(Live("btnBuyCoinMedium"));
    Tap("btnRetry");
    Frames(2);
    EXPECT_FALSE(ErrorShown());
    EXPECT_FALSE(GameManager::Shop()->HasUnconfirmedPurchase());
    EXPECT_TRUE(Live("btnBuyCoinSmall"));
    // Every try under the one key, so the pack was granted once and the client shows the server's.
    const auto calls = backend.CallsOf("buyProductWithCurrency");
    ASSERT_EQ(calls.size(), 5u);
    for (const SentRequest& call : calls) {
        EXPECT_EQ(call.Header("Idempotency-Key"), calls.front().Header("Idempotency-Key"));
    }
    EXPECT_EQ(server.granted, 1);
    EXPECT_EQ(session().GetUserGems(), server.gems);
    EXPECT_EQ(session().GetUserCoins(), server.coins);
    EXPECT_EQ(TextOf("lblCoins"), "2,500");
}

TEST_F(ShopScreenTest, TwoPurchasesOfTheSamePackTravelUnderTwoKeys) {
    StartWith(DEFAULT_PACKS, 1500, 50);
    Open(State::Shop);
    Tap("btnBuyCoinSmall");
    Frames(2);
    Tap("btnBuyCoinSmall");
    Frames(2);
    const auto calls = backend.CallsOf("buyProductWithCurrency");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].Header("Idempotency-Key"), calls[1].Header("Idempotency-Key"));
    EXPECT_EQ(server.granted, 2);
    EXPECT_EQ(session().GetUserGems(), 30);
}

TEST_F(ShopScreenTest, APurchaseAnsweredAfterTheShopWasLeftStillCountsAndHidesNoOtherOverlay) {
    StartWith(DEFAULT_PACKS, 1500, 50);
    backend.Hold("buyProductWithCurrency");
    backend.Hold("getDailyLoginRewardsList");
    Open(State::Shop);
    Tap("btnBuyCoinSmall");
    Enter(State::Home);
    Frame();
    Open(State::DailyRewards);
    ASSERT_TRUE(LoadingShown());
    backend.Release("buyProductWithCurrency");
    Frames(2);
    // The server granted the pack: the session and the top menu say so...
    EXPECT_EQ(session().GetUserGems(), 40);
    EXPECT_EQ(TextOf("lblCoins"), "2,500");
    // ...while the daily gifts, still waiting for their list, keep their overlay.
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(Current(), State::DailyRewards);
}

} // namespace
