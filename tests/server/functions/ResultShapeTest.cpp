// Every cloud function answers exactly the keys the game reads, in shapes the game's own record
// readers accept; hostile arguments are refused naming the field and change nothing.

#include "FunctionHarness.h"

#include "game/data/records/CurrencyRecords.h"
#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroStatsVariants.h"
#include "game/data/records/LevelListItemElement.h"
#include "game/data/records/PurchaseSettings.h"
#include "game/data/records/RewardRecords.h"
#include "game/data/records/ShopCatalog.h"

#include "game/data/rules/PriceRules.h"

#include <set>

namespace server {
namespace {

using nlohmann::json;

// Collects the top-level key names into a set, so order does not matter and comparing two sets
// finds missing as well as extra keys. Values are not looked at. On a JSON null it gives an empty
// set, and on an array it gives the indexes as text, so callers first make sure of what they pass.
std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

const json CATALOG = {{"CatalogVersion", "HeroesCatalog"}};
// Takes the arguments by value and merges CATALOG into the copy, so the caller's object stays as
// it was. {"CharacterName": "gaspo"} becomes the same object with "CatalogVersion":
// "HeroesCatalog" beside it. A CatalogVersion already in args would be overwritten, which is why
// the rows that test that field are written without this helper.
json WithCatalog(json args) {
    args.update(CATALOG);
    return args;
}

// One call and the key set its answer must have. A null args stands for a call without arguments,
// and an empty key set means the answer is an empty object.
struct ShapeCase {
    const char* function;
    json args;
    std::set<std::string> keys;
};

// A win with four different heroes on the first level of Stage1, shared by the two tests below.
// The static is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const ShapeCase& TeamWin() {
    static const ShapeCase win{"gameWonStoryMode",
                               WithCatalog({{"CharactersNames", {"corvo", "brina", "tobbe", "ferro"}},
                                            {"LevelIndex", 0},
                                            {"LevelWorld", "Stage1"}}),
                               {"GainedCoins", "UpdatedHeroesStats"}};
    return win;
}

TEST(ResultShape, EveryFunctionAnswersExactlyItsKeys) {
    // The rows run from top to bottom on one player, so each call sees what the earlier ones left
    // behind. Keep getWheelRewardsList ahead of obtainWheelReward, because a prize is drawn only
    // when the wheel is shown. With an hour waited before each of the 24 rows, the player's clock
    // moves a whole day in total.
    const std::vector<ShapeCase> cases = {
        {"initUserInternalData", nullptr, {}},
        {"getGameSettings",
         {{"Language", "EN"}},
         {"UserCurrencies", "PurchaseSettings", "HeroStatsVariants", "ApplicationStrings"}},
        {"getHeroesCatalog", CATALOG, {"Heroes", "BoughtHeroes", "BoughtPortraits", "EquippedPortrait"}},
        {"getLevels",
         nullptr,
         {"Stage1Levels", "Stage2Levels", "Stage3Levels", "Stage1", "Stage2", "Stage3"}},
        {"getShopCatalog", nullptr, {"ShopCatalog"}},
        {"buyHero", WithCatalog({{"CharacterName", "gaspo"}}), {}},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", 1}}), {"Paid", "Stats"}},
        {"buySkin",
         WithCatalog({{"CharacterName", "corvo"}, {"SkinKey", "corvo_xmas"}}),
         {"Paid", "Currency"}},
        {"buyPortrait",
         WithCatalog({{"CharacterName", "brina"}, {"PortraitKey", "brina"}}),
         {"Paid", "Currency"}},
        {"equipPortrait", WithCatalog({{"PortraitKey", "corvo"}}), {"ValidPortrait"}},
        {"buyProductWithCurrency", {{"ProductId", "coin1"}}, {"PurchasedCurrencies", "PaidCurrencies"}},
        TeamWin(),
        {"addCoinsForGameWonStoryModeBonus", {{"LevelWorld", "Stage1"}, {"LevelIndex", 0}}, {"GainedCoins"}},
        {"gameWonEndlessMode", {{"Score", 12}}, {"GainedCoins", "BestScore", "Rank"}},
        {"addCoinsForGameWonEndlessModeBonus", {{"Score", 12}}, {"GainedCoins"}},
        {"getDailyLoginRewardsList", nullptr, {"RewardsList"}},
        {"redeemDailyLoginReward", nullptr, {"RedeemedReward"}},
        {"getDailyQuestsList", nullptr, {"RemainingTime", "DailyQuestsList"}},
        {"claimDailyQuestReward", {{"Type", "WinStoryModeMatch"}}, {"ClaimedReward"}},
        {"getWheelRewardsList", nullptr, {"PrizeWonId", "MissingTime", "WheelRewardsList"}},
        {"obtainWheelReward", nullptr, {"ObtainedReward"}},
        {"getLeaderboardCompleteData",
         {{"StatisticName", "EndlessLeaderboard"}},
         {"LeaderboardUser", "LeaderboardUserList", "LeaderboardRankRewardList", "RemainingTime"}},
        {"getUserLeaderboardPrizeToClaim", nullptr, {"CoinsReward", "GemsReward"}},
        {"claimLeaderboardPrize", nullptr, {"CoinsReward", "GemsReward"}},
    };
    // Stops the test when a row is lost or added by accident. A new cloud function needs its row
    // here and this number raised.
    ASSERT_EQ(cases.size(), 24u);
    FunctionHarness player;
    for (const ShapeCase& shape : cases) {
        player.Wait(HOUR); // match results need time between them
        json result = player.Result(shape.function, shape.args);
        // A null answer would give an empty key set and so pass for the rows that expect no keys,
        // such as buyHero. The type is therefore checked before the keys.
        ASSERT_TRUE(result.is_object()) << shape.function;
        EXPECT_EQ(Keys(result), shape.keys) << shape.function << " answered " << result.dump();
    }
    // Looking up an unknown name gives a null pointer, so the caller can tell it from a function
    // that exists.
    EXPECT_EQ(FindCloudFunction("deleteEverything"), nullptr);
    EXPECT_EQ(FindCloudFunction("BuyHero"), nullptr) << "names are case-sensitive";
}

// The nested records, checked on answers that did something, so none is the zero form.
TEST(ResultShape, RecordsHoldTheirFields) {
    FunctionHarness player;
    // The match is won before the table runs because a later row claims the WinStoryModeMatch
    // quest, and the claim should have a finished quest to answer for.
    player.Result(TeamWin().function, TeamWin().args);
    player.Wait(HOUR);
    // Here the keys belong to a record inside the answer. The pointer is a JSON Pointer:
    // "/BoughtHeroes/0/Stats" means the Stats of the first entry in BoughtHeroes.
    struct Nested {
        const char* function;
        json args;
        const char* pointer;
        std::set<std::string> keys;
    };
    // Used by two rows, since a bought hero in the catalog and the answer to a level-up must carry
    // the same stats record.
    const std::set<std::string> stats = {"Level", "Exp", "Atk", "Def", "Hp"};
    // These rows also share one player and depend on their order, with the wheel shown before its
    // prize is taken. An index in a pointer also sets a minimum length: "/WheelRewardsList/7"
    // needs eight sectors and "/LeaderboardRankRewardList/4" needs five ranges.
    const Nested cases[] = {
        {"getGameSettings", {{"Language", "IT"}}, "/UserCurrencies", {"Coins", "Gems"}},
        {"getHeroesCatalog", CATALOG, "/BoughtHeroes/0", {"Id", "Stats", "Skins"}},
        {"getHeroesCatalog", CATALOG, "/BoughtHeroes/0/Stats", stats},
        {"getLevels", nullptr, "/Stage2Levels/0", {"LevelName", "Enemies", "EnemyLevel"}},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", 1}}), "/Stats", stats},
        {"buyProductWithCurrency", {{"ProductId", "coin1"}}, "/PaidCurrencies", {"Coins", "Gems"}},
        {"getDailyLoginRewardsList", nullptr, "/RewardsList/0", {"Coins", "Gems", "Type"}},
        {"redeemDailyLoginReward",
         nullptr,
         "/RedeemedReward",
         {"Coins", "Gems", "HasRedeemed", "MissingTime"}},
        {"getDailyQuestsList",
         nullptr,
         "/DailyQuestsList/0",
         {"Type", "Goal", "CurrentProgress", "Claimed", "Coins", "Gems"}},
        {"claimDailyQuestReward",
         {{"Type", "WinStoryModeMatch"}},
         "/ClaimedReward",
         {"Coins", "Gems", "HasClaimed"}},
        {"getWheelRewardsList", nullptr, "/WheelRewardsList/7", {"Coins", "Gems", "Id"}},
        {"obtainWheelReward", nullptr, "/ObtainedReward", {"Coins", "Gems", "HasObtained", "MissingTime"}},
        {"getLeaderboardCompleteData",
         {{"StatisticName", "EndlessLeaderboard"}},
         "/LeaderboardUser",
         {"Position", "PortraitId", "Name", "Score"}},
        {"getLeaderboardCompleteData",
         {{"StatisticName", "EndlessLeaderboard"}},
         "/LeaderboardRankRewardList/4",
         {"RankMin", "RankMax", "CoinsReward", "GemsReward"}},
    };
    for (const Nested& nested : cases) {
        json result = player.Result(nested.function, nested.args);
        json::json_pointer at(nested.pointer);
        // This has to come before result[at]. On a json that is not const, subscripting with a
        // pointer creates the missing path as null instead of failing, and the message would then
        // no longer show that the record was absent.
        ASSERT_TRUE(result.contains(at)) << nested.function << nested.pointer << " in " << result.dump();
        EXPECT_EQ(Keys(result[at]), nested.keys) << nested.function << nested.pointer;
    }
}

// Reads the answers with the game's own record readers and compares them with the harness's
// content, so a renamed field or a changed type shows up as a wrong value here.
TEST(ResultShape, TheGameReadsTheCatalogsAsDesigned) {
    FunctionHarness player;
    json heroes = player.Result("getHeroesCatalog", CATALOG);
    // The loop uses one index for both lists, so their lengths must agree before it starts. It
    // also requires the answer to keep the heroes in the order of the content.
    ASSERT_EQ(heroes["Heroes"].size(), player.content.heroes.size());
    for (std::size_t i = 0; i < player.content.heroes.size(); ++i) {
        const HeroContent& designed = player.content.heroes[i];
        auto item = JsonRead::Read<CatalogItem>(heroes["Heroes"][i]);
        EXPECT_EQ(item.ItemId, designed.id);
        EXPECT_EQ(item.DisplayName, designed.name);
        EXPECT_EQ(item.VirtualCurrencyPrices[designed.currency], static_cast<std::uint32_t>(designed.price));
        // CustomData is a string that itself holds JSON, so it needs a second parse before Stats,
        // Skins and Settings can be read from it.
        json custom = json::parse(item.CustomData);
        auto stats = JsonRead::Read<Stats>(custom["Stats"]);
        EXPECT_EQ(stats.Atk, designed.atk);
        EXPECT_EQ(stats.Def, designed.def);
        EXPECT_EQ(stats.Hp, static_cast<float>(designed.hp));
        auto skins = JsonRead::Read<std::vector<Skin>>(custom["Skins"]);
        // The hero's own id is served as its first skin, ahead of the designed ones. A hero with
        // two designed skins therefore lists three, and skins[0].Id equals the hero id.
        ASSERT_EQ(skins.size(), designed.skins.size() + 1) << "the base skin leads the list";
        EXPECT_EQ(skins[0].Id, designed.id);
        EXPECT_EQ(JsonRead::Read<Settings>(custom["Settings"]).Rarity, designed.rarity);
    }
    for (const json& bought : heroes["BoughtHeroes"]) {
        EXPECT_EQ(JsonRead::Read<Stats>(bought["Stats"]).Level, 1);
    }
    // A new player owns four heroes, all at level 1 by the loop above, and one portrait.
    EXPECT_EQ(heroes["BoughtHeroes"].size(), 4u);
    EXPECT_EQ(heroes["BoughtPortraits"], json::array({"corvo"}));

    ShopCatalog shop;
    // The shop answer goes through the game's ShopCatalog, so what is checked below is the list
    // the game ends up with after its own sorting into packs.
    shop.LoadCatalog(
        JsonRead::Read<std::vector<CatalogItem>>(player.Result("getShopCatalog")["ShopCatalog"]));
    ASSERT_EQ(shop.GetCoinsCatalog().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const ShopCatalogElement& pack = shop.GetCoinsCatalog()[i];
        // Pack ids count from 1 while the index counts from 0: the pack at index 0 must be "coin1"
        // and the one at index 4 "coin5".
        EXPECT_EQ(pack.Id, "coin" + std::to_string(i + 1));
        EXPECT_EQ(pack.Currency, "GE");
        EXPECT_EQ(pack.Quantity, player.content.coinPacks[i].coins);
        EXPECT_EQ(pack.Price, player.content.coinPacks[i].gemsPrice);
        // The first pack has no predecessor, and i is unsigned, so i - 1 at zero would wrap to a
        // huge index.
        if (i > 0) {
            EXPECT_GT(pack.Quantity, shop.GetCoinsCatalog()[i - 1].Quantity) << "rows fill by quantity";
        }
    }

    json levels = player.Result("getLevels");
    for (const char* stage : {"Stage1Levels", "Stage2Levels", "Stage3Levels"}) {
        for (const json& level : levels[stage]) {
            // Enemy teams have four members, the same size as the player's team in a story match.
            EXPECT_EQ(JsonRead::Read<LevelListItemElement>(level).Enemies.size(), 4u);
        }
    }
}

TEST(ResultShape, TheGameReadsTheRewardRecords) {
    FunctionHarness player;
    auto gifts = JsonRead::Read<std::vector<DailyRewardsItem>>(
        player.Result("getDailyLoginRewardsList")["RewardsList"]);
    EXPECT_EQ(gifts.size(), 7u);
    // A new player's first login gift is due at once, so this call must redeem it and not merely
    // answer a record of the right shape.
    EXPECT_TRUE(JsonRead::Read<RedeemedReward>(player.Result("redeemDailyLoginReward")["RedeemedReward"])
                    .HasRedeemed);
    auto quests =
        JsonRead::Read<std::vector<DailyQuestsItem>>(player.Result("getDailyQuestsList")["DailyQuestsList"]);
    EXPECT_EQ(quests.size(), player.content.quests.size());
    // The claim comes before the wheel is spun in this test, so the SpinWheel quest is unfinished
    // and the answer must say that nothing was claimed. Moving it below obtainWheelReward would
    // change what it tests.
    EXPECT_FALSE(JsonRead::Read<ClaimedQuest>(
                     player.Result("claimDailyQuestReward", {{"Type", "SpinWheel"}})["ClaimedReward"])
                     .HasClaimed);
    // Showing the wheel draws the prize that obtainWheelReward pays below. Without this call
    // HasObtained would be false.
    json wheel = player.Result("getWheelRewardsList");
    auto sectors = JsonRead::Read<std::vector<WheelRewardsItem>>(wheel["WheelRewardsList"]);
    EXPECT_EQ(sectors.size(), 8u);
    auto prize = JsonRead::Read<ObtainedReward>(player.Result("obtainWheelReward")["ObtainedReward"]);
    EXPECT_TRUE(prize.HasObtained);
    // Once the spin is paid, the record gives the time left until the next one, which cannot be
    // zero yet.
    EXPECT_GT(prize.MissingTime, 0);
    json board = player.Result("getLeaderboardCompleteData", {{"StatisticName", "EndlessLeaderboard"}});
    EXPECT_EQ(JsonRead::Read<LeaderboardUser>(board["LeaderboardUser"]).PortraitId, "corvo");
    auto ranges = JsonRead::Read<std::vector<LeaderboardRankReward>>(board["LeaderboardRankRewardList"]);
    ASSERT_EQ(ranges.size(), 5u);
    EXPECT_EQ(ranges[0].RankMin, 1);
    json bought = player.Result("buyProductWithCurrency", {{"ProductId", "coin1"}});
    // A refused purchase answers zero coins, so matching the pack's amount also shows that a new
    // player's gems cover the first pack.
    EXPECT_EQ(JsonRead::Read<PurchasCurrencies>(bought["PurchasedCurrencies"]).Coins,
              player.content.coinPacks[0].coins);
}

// Compares two computations of one price: what the game works out from the settings it was sent,
// and what the server takes. If either side changes its formula alone, the player would be shown
// one price and charged another.
TEST(ResultShape, TheLevelUpPriceTheGameShowsIsThePriceCharged) {
    FunctionHarness player;
    json settings = player.Result("getGameSettings", {{"Language", "EN"}});
    auto purchase = JsonRead::Read<CustomPurchaseSettings>(settings["PurchaseSettings"]);
    auto variants = JsonRead::Read<HeroStatsVariants>(settings["HeroStatsVariants"]);
    EXPECT_EQ(variants.IncreaseHeroStatsPerLevelPercentage,
              player.content.heroStatsVariants.increaseHeroStatsPerLevelPercentage);
    // Coins come first and gems second. The coins have to pay for all 29 single-level steps of the
    // loop.
    player.SetBalance(1'000'000, 0);
    for (std::int32_t level = 1; level < 30; ++level) {
        json answer =
            player.Result("levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", 1}}));
        // GetLevelUpPrice takes the level the hero has before the step: the first pass compares
        // the price at level 1 and ends with the hero at level 2, the last one goes from 29 to 30.
        // It asserts because once a price differs, the later levels add nothing but repeated
        // failures.
        ASSERT_EQ(answer["Paid"].get<std::int32_t>(), purchase.GetLevelUpPrice(level)) << "level " << level;
        EXPECT_EQ(answer["Stats"]["Level"], level + 1);
    }
}

TEST(ResultShape, TextsComeInTheAskedLanguage) {
    FunctionHarness player;
    json english = player.Result("getGameSettings", {{"Language", "EN"}})["ApplicationStrings"];
    json italian = player.Result("getGameSettings", {{"Language", "IT"}})["ApplicationStrings"];
    EXPECT_EQ(english["Home"]["Shop"], "Shop");
    EXPECT_EQ(italian["Home"]["Shop"], "Negozio");
    EXPECT_EQ(player.Result("getGameSettings")["ApplicationStrings"], english)
        << "no language reads as English";
    // A missing language falls back to English, but an unknown one is refused, so a misspelt code
    // is not silently answered in the wrong language.
    EXPECT_EQ(player.InvalidField("getGameSettings", {{"Language", "DE"}}), "Language");
}

// The parameters are json and not strings or integers so that a case can put a value of the wrong
// type in any place, such as the number 1 for LevelWorld.
json Story(json team, json levelIndex, json levelWorld) {
    return WithCatalog({{"CharactersNames", team}, {"LevelIndex", levelIndex}, {"LevelWorld", levelWorld}});
}

// The field is the name the refusal must give. It is "args" when the arguments as a whole are not
// an object.
struct HostileCase {
    const char* function;
    json args;
    const char* field;
};

TEST(ResultShape, HostileArgumentsAreRefusedNamingTheField) {
    // Each row spoils one thing and leaves the rest valid, so the field named can only be the
    // spoilt one. Numbers are not converted: "1" and 1.5 are both refused for LevelsToAdd. The
    // 20-digit score is the largest unsigned 64-bit value, which would turn into -1 if it were
    // read as signed, and maxEndlessScore + 1 is the first score above the limit.
    const HostileCase cases[] = {
        {"buyHero", json::array({"corvo"}), "args"},
        {"buyHero", {{"CharacterName", "gaspo"}}, "CatalogVersion"},
        {"buyHero", WithCatalog({{"CharacterName", 7}}), "CharacterName"},
        {"buyHero", WithCatalog({{"CharacterName", std::string(5000, 'a')}}), "CharacterName"},
        {"buyHero", WithCatalog({{"CharacterName", ""}}), "CharacterName"},
        {"getHeroesCatalog", {{"CatalogVersion", "ShopCatalog"}}, "CatalogVersion"},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", "1"}}), "LevelsToAdd"},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", 0}}), "LevelsToAdd"},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", -5}}), "LevelsToAdd"},
        {"levelsUp", WithCatalog({{"CharacterName", "corvo"}, {"LevelsToAdd", 1.5}}), "LevelsToAdd"},
        {"buySkin", WithCatalog({{"CharacterName", "corvo"}}), "SkinKey"},
        {"buyProductWithCurrency", {{"ProductId", json::object()}}, "ProductId"},
        {"gameWonStoryMode", Story({"corvo", "brina", "tobbe"}, 0, "Stage1"), "CharactersNames"},
        {"gameWonStoryMode", Story({"corvo", "corvo", "tobbe", "ferro"}, 0, "Stage1"), "CharactersNames"},
        {"gameWonStoryMode", Story({"corvo", "brina", "tobbe", "ferro"}, 0, "Stage4"), "LevelWorld"},
        {"gameWonStoryMode", Story({"corvo", "brina", "tobbe", "ferro"}, 99, "Stage1"), "LevelIndex"},
        {"gameWonStoryMode", Story({"corvo", "brina", "tobbe", "ferro"}, 0, 1), "LevelWorld"},
        {"gameWonEndlessMode", {{"Score", -1}}, "Score"},
        {"gameWonEndlessMode", {{"Score", 18'446'744'073'709'551'615ull}}, "Score"},
        {"gameWonEndlessMode", {{"Score", ShippedContent().matches.maxEndlessScore + 1}}, "Score"},
        {"gameWonEndlessMode", nullptr, "Score"},
        {"addCoinsForGameWonEndlessModeBonus", {{"Score", "lots"}}, "Score"},
        {"claimDailyQuestReward", {{"Type", "KillDragons"}}, "Type"},
        {"getLeaderboardCompleteData", {{"StatisticName", "Other"}}, "StatisticName"},
    };
    for (const HostileCase& hostile : cases) {
        // A new player for each row keeps the ledger check below about this call alone.
        FunctionHarness player;
        // The arguments are cut to 200 characters in the message because one row carries a name of
        // 5000.
        EXPECT_EQ(player.InvalidField(hostile.function, hostile.args), hostile.field)
            << hostile.function << " " << hostile.args.dump().substr(0, 200);
        EXPECT_TRUE(player.ledger.empty());
    }
}

} // namespace
} // namespace server

namespace server {
namespace {

TEST(PlayerStateDocument, ANewPlayerStartsWithTheDesignedHeroesAndCurrencies) {
    const Content& content = ShippedContent();
    FunctionHarness player;
    json settings = player.Result("getGameSettings", {{"Language", "EN"}});
    // Compares the whole object, so the amounts must match the content and no third currency may
    // appear.
    EXPECT_EQ(settings["UserCurrencies"],
              json({{"Coins", content.newPlayer.coins}, {"Gems", content.newPlayer.gems}}));
    json bought = player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["BoughtHeroes"];
    ASSERT_EQ(bought.size(), 4u) << "the first team needs four heroes";
    for (const json& hero : bought) {
        EXPECT_EQ(hero["Stats"]["Level"], 1);
        EXPECT_EQ(hero["Stats"]["Exp"], 0);
        // At level 1 no per-level increase applies yet, so Atk must equal the designed value
        // exactly.
        EXPECT_EQ(hero["Stats"]["Atk"], content.FindHero(hero["Id"])->atk);
    }
    json levels = player.Result("getLevels");
    EXPECT_EQ(levels["Stage1"], 0);
    EXPECT_EQ(levels["Stage3"], 0);
}

TEST(PlayerStateDocument, AStateWrittenByAnOlderServerIsCompletedFirst) {
    FunctionHarness player;
    // Leaves out the gems, the quests and everything else but the coins and heroes. The right side
    // is built in full, with its copy of the heroes, before the old state is replaced.
    player.state = {{"Currencies", {{"CO", 700}}}, {"Heroes", player.state["Heroes"]}};
    player.Result("initUserInternalData");
    EXPECT_EQ(player.Coins(), 700) << "what was there stays";
    // A missing balance is filled with a new player's amount and not with zero, while the 700
    // coins already there are kept.
    EXPECT_EQ(player.Gems(), ShippedContent().newPlayer.gems);
    EXPECT_TRUE(player.state.contains("Quests"));
    // The filled-in parts must also work: the login gift had no entry in the old document and can
    // still be redeemed.
    EXPECT_EQ(player.Result("redeemDailyLoginReward")["RedeemedReward"]["HasRedeemed"], true);

    FunctionHarness blank;
    blank.state = nullptr;
    EXPECT_EQ(blank.Result("getGameSettings")["UserCurrencies"]["Coins"], ShippedContent().newPlayer.coins)
        << "no document reads as a new player";
}

} // namespace
} // namespace server
