/*
 * Pins down how JSON becomes the game's records: which texts count as booleans, integers and
 * floats, what absent, null and unknown keys do, and how a failure is reported. The tests build a
 * small object, read it with JsonRead::Read or from_json, and check the fields or expect
 * RecordReadError. A record mostly serves as the carrier of one field kind, such as RedeemedReward
 * for booleans and UserCurrencies for integers. The tests share no state, so they can run in any
 * order.
 */
#include "game/data/records/CurrencyRecords.h"
#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroStatsVariants.h"
#include "game/data/records/PurchaseSettings.h"
#include "game/data/records/RewardRecords.h"
#include "game/data/records/ShopRecords.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(JsonRead, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // The skin is filled before the read to tell a kept value from a fresh one: Currency is absent
    // from the text and Price is null there, and both must keep what they held.
    Skin skin;
    skin.Price = 7;
    skin.Currency = "GE";
    from_json(json::parse(R"({"Id": "corvo_xmas", "Colour": "red", "Price": null})"), skin);
    EXPECT_EQ(skin.Id, "corvo_xmas");
    EXPECT_EQ(skin.Currency, "GE");
    EXPECT_EQ(skin.Price, 7);
    EXPECT_FALSE(skin.IsBought);
}

TEST(JsonRead, TruthValuesFromTheirTextInAnyCase) {
    const std::pair<json, bool> cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true}, {" tRuE ", true}, {true, true},
        {"False", false}, {"false", false}, {"FALSE", false}, {false, false},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonRead::Read<RedeemedReward>(json{{"HasRedeemed", value}}).HasRedeemed, expected) << value;
    }
    // Numbers are refused, even 1, and so is the empty text; neither quietly becomes true or
    // false.
    for (const json bad : {json("yes"), json(1), json(""), json::array()}) {
        EXPECT_THROW(JsonRead::Read<RedeemedReward>(json{{"HasRedeemed", bad}}), RecordReadError) << bad;
    }
}

TEST(JsonRead, IntegersFromTheirTextAs32BitSigned) {
    // Outer spaces and a leading plus are accepted. The smallest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int, so negating that literal would give a wider type.
    const std::pair<json, int> cases[] = {
        {12, 12}, {"12", 12}, {" 12 ", 12}, {"-3", -3}, {"+4", 4}, {2147483647, 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonRead::Read<UserCurrencies>(json{{"Coins", value}}).Coins, expected) << value;
    }
    // The first three lie one step outside the 32-bit range and must fail instead of wrapping. 1.5
    // fails both as text and as a number, so nothing is rounded or cut to fit.
    const json bad[] = {2147483648LL, "2147483648", -2147483649LL, "99999999999999999999999", "12abc",
                        "1.5", 1.5, "", true, json::object()};
    for (const auto& value : bad) {
        EXPECT_THROW(JsonRead::Read<UserCurrencies>(json{{"Coins", value}}), RecordReadError) << value;
    }
}

TEST(JsonRead, ErrorsNameTheKeyPath) {
    try {
        JsonRead::Read<CatalogHeroElement>(json::parse(R"({"Stats": {"Level": "ten"}})"));
        // Without this line a read that accepted "ten" would end the test with nothing checked.
        FAIL() << "no error";
    } catch (const RecordReadError& error) {
        // The outer key comes first, so the message leads from the record down to the field inside
        // it.
        EXPECT_NE(std::string(error.what()).find("Stats: Level"), std::string::npos) << error.what();
    }
}

TEST(JsonRead, FloatsFromNumbersOrText) {
    auto variants = JsonRead::Read<HeroStatsVariants>(json::parse(
        R"({"IncreaseHeroStatsPerLevelPercentage": "10", "HeroCriticalDamagePercentage": 50,
            "HeroCriticalChancePercentage": "12.5", "PlayerHpMultiplier": 1.5, "Unknown": {"a": 1}})"));
    EXPECT_EQ(variants.IncreaseHeroStatsPerLevelPercentage, 10);
    EXPECT_FLOAT_EQ(variants.HeroCriticalDamagePercentage, 50.0f);
    EXPECT_FLOAT_EQ(variants.HeroCriticalChancePercentage, 12.5f);
    EXPECT_FLOAT_EQ(variants.PlayerHpMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(variants.EnemyHpMultiplier, 0.0f);
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the range has
    // to be checked for the narrower type.
    for (const json bad : {json("abc"), json("nan"), json(1e300), json("1e300")}) {
        EXPECT_THROW(JsonRead::Read<HeroStatsVariants>(json{{"PlayerHpMultiplier", bad}}), RecordReadError) << bad;
    }
}

TEST(JsonRead, NestedRecordsListsAndMaps) {
    auto hero = JsonRead::Read<TeamHeroElement>(json::parse(
        R"({"Id": "corvo", "Stats": {"Level": "3", "Hp": 250}, "Settings": {"Rarity": "Rare"},
            "TeamIndex": "TeamMember2"})"));
    // Both nested records can be empty, so the test stops here rather than dereference an empty
    // one below.
    ASSERT_TRUE(hero.Stats && hero.Settings);
    EXPECT_EQ(hero.Stats->Level, 3);
    EXPECT_FLOAT_EQ(hero.Stats->Hp, 250.0f);
    EXPECT_EQ(hero.Settings->Rarity, "Rare");
    EXPECT_EQ(hero.TeamIndex, "TeamMember2");

    auto item = JsonRead::Read<CatalogItem>(json::parse(
        R"({"ItemId": " coin1 ", "VirtualCurrencyPrices": {"GE": 50, "CO": "0"},
            "Bundle": {"BundledVirtualCurrencies": {"CO": 1000}}})"));
    EXPECT_EQ(item.VirtualCurrencyPrices.at("GE"), 50u);
    EXPECT_EQ(item.VirtualCurrencyPrices.at("CO"), 0u);
    ASSERT_TRUE(item.Bundle);
    EXPECT_EQ(item.Bundle->BundledVirtualCurrencies.at("CO"), 1000u);
    EXPECT_FALSE(JsonRead::Read<CatalogItem>(json::object()).Bundle);
    // Amounts are unsigned. A negative price must fail, since a plain conversion of -1 would turn
    // it into 4294967295.
    EXPECT_THROW(JsonRead::Read<CatalogItem>(json{{"VirtualCurrencyPrices", {{"GE", -1}}}}), RecordReadError);

    // A wrong container is an error and does not read as an empty list or a default record.
    EXPECT_THROW(JsonRead::Read<CatalogHeroElement>(json{{"Skins", json::object()}}), RecordReadError);
    EXPECT_THROW(JsonRead::Read<Skin>(json::array()), RecordReadError);
}

TEST(JsonRead, WrittenRecordsReadBackEqual) {
    CustomPurchaseSettings settings;
    settings.BasePriceCoinsPerLevelUp = 100;
    settings.MultiplierCoinsPerLevelUp = 1.1f;
    settings.TalentUpCurrency = "GE";
    settings.CoinsGainedPerAd = 25;
    auto copy = JsonRead::Read<CustomPurchaseSettings>(json(settings));
    EXPECT_EQ(copy.BasePriceCoinsPerLevelUp, 100);
    EXPECT_FLOAT_EQ(copy.MultiplierCoinsPerLevelUp, 1.1f);
    EXPECT_EQ(copy.TalentUpCurrency, "GE");
    EXPECT_EQ(copy.CoinsGainedPerAd, 25);
    // 100 x 1.1^3 = 133.1, or 26.62 fives, which rounds to 27 fives = 135.
    EXPECT_EQ(copy.GetLevelUpPrice(3), 135);
}

TEST(UserCurrencies, AddAndRemoveWithoutChecks) {
    CustomUserCurrencies currencies = JsonRead::Read<CustomUserCurrencies>(json{{"Coins", "100"}, {"Gems", 5}});
    currencies.RemoveCoins(150);
    currencies.AddGems(10);
    // The balance may go below zero, 100 - 150 = -50, so whether a price can be paid has to be
    // settled before the removal.
    EXPECT_EQ(currencies.GetCurrentCoins(), -50);
    EXPECT_EQ(currencies.GetCurrentGems(), 15);
}

} // namespace
