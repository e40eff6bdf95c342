/*
 * Drives the session's loads against a fake backend. A test registers an answer for a backend
 * function, starts a load, calls DeliverAll, and then looks at the manager, the stored preferences
 * or the request that was sent. Results are checked only after the delivery, and the fixture
 * counts the outcomes in successes, failures and lastError. The hero catalog comes first because
 * portraits, the team, the bench and endless enemies are built from it; settings, internal data
 * and levels are loaded on their own.
 */
#include "tests/game/data/session/SessionFixture.h"

#include "engine/core/Random.h"
#include "game/text/Global.h"

#include <algorithm>

using namespace testing_session;

namespace {

// ---- heroes catalog --------------------------------------------------------------------------------

TEST_F(SessionTest, HeroPriceIsInCoinsWhenTheCoinPriceIsNotZeroElseInGems) {
    // A coin price of 0 counts as no coin price: CO 0 with GE 250 costs 250 GE. With no price at
    // all the hero costs 0 GE.
    struct Case {
        const char* id;
        json prices;
        const char* currency;
        int price;
    };
    const Case cases[] = {
        {"coins", {{"CO", 500}, {"GE", 40}}, "CO", 500},
        {"zerocoins", {{"CO", 0}, {"GE", 250}}, "GE", 250},
        {"gemsonly", {{"GE", 30}}, "GE", 30},
        {"free", json::object(), "GE", 0},
    };
    json heroes = json::array();
    for (const auto& c : cases) {
        heroes.push_back(HeroItem(c.id, "Common", c.prices));
    }
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, json::array()));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();

    ASSERT_EQ(successes, 1);
    const auto& catalog = manager.GetHeroesCatalog();
    // The loop pairs catalog[i] with cases[i], so the sizes must agree first, and the backend's
    // order has to be kept.
    ASSERT_EQ(catalog.size(), std::size(cases));
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        EXPECT_EQ(catalog[i].Currency, cases[i].currency) << cases[i].id;
        EXPECT_EQ(catalog[i].Price, cases[i].price) << cases[i].id;
    }
    // The argument of LoadHeroesCatalog travels as CatalogVersion inside "args".
    EXPECT_EQ(backend.sent.at(0).Body(), (json{{"args", {{"CatalogVersion", "HeroesCatalog"}}}}));
}

TEST_F(SessionTest, CatalogHeroesStartAtLevelOneWithCleanIdsAndEvenRoundedHitPoints) {
    // The two hit point values are chosen as a pair: rounding halves up would turn 100.5 into 101,
    // and rounding them down would turn 101.5 into 101. Only halves to even gives 100 and 102.
    const json heroes = {
        HeroItem("  Corvo ", "Rare", {{"CO", 1}}, json::array(), {{"Atk", 21}, {"Hp", 100.5}, {"Def", 9}}),
        HeroItem("lupa", "Rare", {{"CO", 1}}, json::array(), {{"Atk", 5}, {"Hp", 101.5}, {"Def", 1}})};
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, json::array()));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();

    const auto& catalog = manager.GetHeroesCatalog();
    ASSERT_EQ(catalog.size(), 2u);
    // The id is trimmed and put in lower case, since other records find the hero by it. The
    // display name keeps its spaces and its capital.
    EXPECT_EQ(catalog[0].Id, "corvo");
    EXPECT_EQ(catalog[0].Name, "Hero   Corvo ");
    EXPECT_EQ(catalog[0].Stats->Level, 1);
    EXPECT_EQ(catalog[0].Stats->Atk, 21);
    EXPECT_EQ(catalog[0].Stats->Def, 9);
    EXPECT_EQ(catalog[0].Stats->Hp, 100.0f) << "halves go to the even neighbour";
    EXPECT_EQ(catalog[1].Stats->Hp, 102.0f);
    EXPECT_FALSE(catalog[0].IsBought);
}

TEST_F(SessionTest, ABaseSkinIsAppendedAndEverySkinGetsAPortraitPricedInGems) {
    const json heroes = {HeroItem("corvo", "Epic", {{"CO", 100}},
                                  {SkinJson("corvo_xmas", "CO", 1999), SkinJson("corvo_gold", "GE", 95)}),
                         HeroItem("lupa", "Legendary", {{"CO", 100}}, {SkinJson("lupa", "", 0)})};
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, json::array(), {"corvo_gold"}));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    ASSERT_EQ(successes, 1);

    const auto& corvo = manager.GetHeroesCatalog()[0];
    // The answer lists two skins for corvo and the load adds the base skin, whose id is the hero's
    // own.
    ASSERT_EQ(corvo.Skins.size(), 3u);
    EXPECT_EQ(corvo.Skins[2].Id, "corvo") << "the base skin goes last";
    EXPECT_EQ(corvo.Skins[2].Price, 0);
    EXPECT_EQ(corvo.Skins[2].Currency, "");
    EXPECT_EQ(manager.GetHeroesCatalog()[1].Skins.size(), 1u) << "a present base skin is not doubled";

    struct Expected {
        const char* id;
        int price;
        bool bought;
        bool equipped;
    };
    // corvo_xmas costs 1999 CO / 100 = 19 and corvo_gold 95 GE / 10 = 9, both cut down. The base
    // skins go by rarity: Epic 10, Legendary 15. Only corvo_gold is in the answer's list of bought
    // portraits; corvo is equipped without being bought, as the default when nothing is stored.
    const Expected expected[] = {{"corvo_xmas", 19, false, false},
                                 {"corvo_gold", 9, true, false},
                                 {"corvo", 10, false, true},
                                 {"lupa", 15, false, false}};
    const auto& portraits = manager.GetPortraitsCatalog();
    // Portraits follow the heroes and, within a hero, the skins: three for corvo, then one for
    // lupa.
    ASSERT_EQ(portraits.size(), std::size(expected));
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        EXPECT_EQ(portraits[i].Id, expected[i].id);
        EXPECT_EQ(portraits[i].Price, expected[i].price) << expected[i].id;
        EXPECT_EQ(portraits[i].Currency, "GE") << expected[i].id;
        EXPECT_EQ(portraits[i].IsBought, expected[i].bought) << expected[i].id;
        EXPECT_EQ(portraits[i].IsEquipped, expected[i].equipped) << expected[i].id;
    }
}

TEST_F(SessionTest, AFirstStartStoresCorvoAsTheEquippedPortraitAndAStoredOneIsKept) {
    const json heroes = {HeroItem("corvo", "Common"), HeroItem("lupa", "Common")};
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, json::array()));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    EXPECT_EQ(prefs.GetString("EquippedPortrait"), "corvo");
    EXPECT_TRUE(manager.GetPortraitsCatalog()[0].IsEquipped);

    // The preference is changed from outside and the catalog loaded again, to show that the
    // default is written only where no choice is stored.
    prefs.SetString("EquippedPortrait", "lupa");
    // The answer registered above serves this second load as well.
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    EXPECT_EQ(prefs.GetString("EquippedPortrait"), "lupa");
    EXPECT_FALSE(manager.GetPortraitsCatalog()[0].IsEquipped);
    EXPECT_TRUE(manager.GetPortraitsCatalog()[1].IsEquipped);
}

TEST_F(SessionTest, TheBackendsEquippedPortraitWinsOverThisDevicesPreference) {
    const json heroes = {HeroItem("corvo", "Common"), HeroItem("lupa", "Common")};
    // The device and the backend disagree on purpose, so the result shows which one was followed.
    prefs.SetString("EquippedPortrait", "corvo");
    json answer = CatalogAnswer(heroes, json::array(), {"corvo", "lupa"});
    answer["EquippedPortrait"] = "lupa";
    backend.OnFunction("getHeroesCatalog", answer);
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(manager.GetSelectedPortraitId(), "lupa");
    EXPECT_FALSE(manager.GetPortraitsCatalog()[0].IsEquipped);
    EXPECT_TRUE(manager.GetPortraitsCatalog()[1].IsEquipped);

    answer["EquippedPortrait"] = "";
    backend.OnFunction("getHeroesCatalog", answer);
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    // The device started with corvo, so lupa here also proves that the first load wrote the
    // backend's choice to the device.
    EXPECT_EQ(manager.GetSelectedPortraitId(), "lupa") << "a blank answer keeps this device's copy";
}

TEST_F(SessionTest, AHeroPriceBeyond32BitsStaysTheLargestPrice) {
    backend.OnFunction(
        "getHeroesCatalog",
        CatalogAnswer({HeroItem("big", "Epic", {{"CO", 0}, {"GE", 4000000000u}})}, json::array()));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(manager.GetHeroesCatalog()[0].Currency, "GE");
    // 4000000000 fits an unsigned 32-bit amount but not the signed Price. A plain conversion would
    // wrap to -294967296, a negative price, so the value is capped.
    EXPECT_EQ(manager.GetHeroesCatalog()[0].Price, INT32_MAX);
}

TEST_F(SessionTest, BoughtHeroesTakeTheirStatsAndSkins) {
    const json heroes = {HeroItem("corvo", "Common", {{"CO", 1}},
                                  {SkinJson("corvo_xmas", "GE", 10), SkinJson("corvo_2020", "GE", 10)}),
                         HeroItem("lupa", "Common")};
    // The bought hero's id is cleaned like the catalog's, so " CORVO" finds corvo. Only corvo_2020
    // is named as a bought skin.
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, {Bought(" CORVO", {"corvo_2020"}, 12)}));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();
    ASSERT_EQ(successes, 1);

    const auto& corvo = manager.GetHeroesCatalog()[0];
    EXPECT_TRUE(corvo.IsBought);
    EXPECT_FALSE(manager.GetHeroesCatalog()[1].IsBought);
    EXPECT_EQ(corvo.Stats->Level, 12);
    EXPECT_EQ(corvo.Stats->Exp, 7);
    EXPECT_EQ(corvo.Stats->Hp, 140.0f);
    EXPECT_FALSE(corvo.Skins[0].IsBought);
    // Ownership is set skin by skin: the one named in the bought record is marked, the other stays
    // for sale.
    EXPECT_TRUE(corvo.Skins[1].IsBought);
    EXPECT_TRUE(corvo.Skins[2].IsBought) << "the base skin comes with the hero";
}

TEST_F(SessionTest, InconsistentCatalogAnswersFailTheLoad) {
    struct Case {
        const char* name;
        json answer;
    };
    const json corvo = HeroItem("corvo", "Common", {{"CO", 1}}, {SkinJson("corvo_xmas", "GE", 10)});
    // The rows go from references that do not match between the two lists, over duplicates, to
    // missing keys and a value of the wrong kind. All of them have to surface as a failed load,
    // not as an exception that leaves DeliverAll.
    const Case cases[] = {
        {"bought hero names an unknown skin", CatalogAnswer({corvo}, {Bought("corvo", {"corvo_gold"})})},
        {"bought hero not in the catalog", CatalogAnswer({corvo}, {Bought("lupa")})},
        {"bought hero twice in the catalog", CatalogAnswer({corvo, corvo}, {Bought("corvo")})},
        {"two base skins", CatalogAnswer({HeroItem("corvo", "Common", {{"CO", 1}},
                                                   {SkinJson("corvo", "", 0), SkinJson("corvo", "", 0)})},
                                         json::array())},
        {"custom data without skins",
         CatalogAnswer({{{"ItemId", "corvo"}, {"CustomData", R"({"Stats":{},"Settings":{}})"}}},
                       json::array())},
        {"no bought heroes key", {{"Heroes", {corvo}}, {"BoughtPortraits", json::array()}}},
        {"a hit points text",
         CatalogAnswer({HeroItem("corvo", "Common", {{"CO", 1}}, json::array(), {{"Hp", "lots"}})},
                       json::array())},
    };
    for (const auto& c : cases) {
        // These locals hide the fixture's members of the same names, so every row starts with an
        // empty session and its own preferences. The session is built last from the objects above
        // it and is therefore destroyed first.
        testing_backend::FakeBackendTransport backend;
        support::TempFolder folder;
        PlayerPrefsManager prefs{folder.path, engine::ProtectedStore::Backend::File};
        Halvane::PlayFabManager playFab{backend, nullptr, Halvane::DeviceInfo{}};
        SessionData session{playFab, prefs};
        int succeeded = 0;
        std::vector<std::string> messages;
        backend.OnFunction("getHeroesCatalog", c.answer);
        session.LoadHeroesCatalog(
            "HeroesCatalog", [&] { ++succeeded; },
            [&](const Halvane::PlayFabError& error) { messages.push_back(error.ErrorMessage); });
        backend.DeliverAll();
        EXPECT_EQ(succeeded, 0) << c.name;
        // Exactly one failure with a text is expected: a second call or a success beside it would
        // tell the caller two different outcomes.
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_FALSE(messages[0].empty()) << c.name;
        EXPECT_TRUE(session.HeroesCatalogs.GetHeroesCatalog().empty())
            << c.name << ": the hero list stays as it was";
    }
}

TEST_F(SessionTest, ABadBoughtHeroLeavesTheNewPortraitsBesideTheOldHeroes) {
    // All four heroes are bought because the team built with the catalog needs four of them.
    LoadCatalogAndTeam(CatalogAnswer(
        {HeroItem("a", "Common"), HeroItem("b", "Common"), HeroItem("c", "Common"), HeroItem("d", "Common")},
        {Bought("a"), Bought("b"), Bought("c"), Bought("d")}));
    ASSERT_EQ(successes, 1);

    // z itself is a valid catalog hero; the load breaks only when its bought record names a skin
    // that z does not have.
    backend.OnFunction("getHeroesCatalog", CatalogAnswer({HeroItem("z", "Common")}, {Bought("z", {"nope"})}));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();

    EXPECT_EQ(failures, 1);
    EXPECT_NE(lastError.ErrorMessage.find("nope"), std::string::npos) << lastError.ErrorMessage;
    // The new portraits are already in place when the bought heroes are checked, while the hero
    // list is replaced only after that. A failed load can therefore leave the two lists from
    // different answers, and code that runs after a failure must not expect them to match.
    ASSERT_EQ(manager.GetPortraitsCatalog().size(), 1u);
    EXPECT_EQ(manager.GetPortraitsCatalog()[0].Id, "z");
    EXPECT_EQ(manager.GetHeroesCatalog().size(), 4u);
}

// ---- team ----------------------------------------------------------------------------------------

json SixHeroesFiveBought() {
    json heroes = json::array();
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
        heroes.push_back(HeroItem(id, "Common"));
    }
    // The bought list is deliberately in another order than the catalog, so a team filled in the
    // wrong order would show. d is left out, to be skipped when slots are filled.
    return CatalogAnswer(heroes, {Bought("f"), Bought("b"), Bought("c"), Bought("e"), Bought("a")});
}

TEST_F(SessionTest, WithoutAStoredTeamTheFirstFourBoughtHeroesInCatalogOrderTakeTheSlots) {
    // An empty text in a slot counts as nothing stored.
    prefs.SetString("TeamMember1", "");
    LoadCatalogAndTeam(SixHeroesFiveBought());

    ASSERT_EQ(successes, 1);
    // d is skipped because it is not bought, and f is left over because the four slots are full by
    // then.
    EXPECT_EQ(TeamIds(),
              (std::vector<std::string>{"a@TeamMember1", "b@TeamMember2", "c@TeamMember3", "e@TeamMember4"}));
    // The chosen team is written to the preferences as well, so the next load finds it as the
    // stored team.
    for (auto [slot, id] :
         {std::pair{"TeamMember1", "a"}, {"TeamMember2", "b"}, {"TeamMember3", "c"}, {"TeamMember4", "e"}}) {
        EXPECT_EQ(prefs.GetString(slot), id) << slot;
    }
    EXPECT_EQ(manager.GetTeamMembers()[0].Stats, manager.GetHeroesCatalog()[0].Stats)
        << "stats are shared, not copied";
}

TEST_F(SessionTest, ANewTeamFromFewerThanFourBoughtHeroesFailsTheCatalogLoad) {
    // The catalog has enough heroes, but only three are bought, and an unbought one must not fill
    // the last slot.
    LoadCatalogAndTeam(CatalogAnswer(
        {HeroItem("a", "Common"), HeroItem("b", "Common"), HeroItem("c", "Common"), HeroItem("d", "Common")},
        {Bought("a"), Bought("b"), Bought("c")}));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(manager.GetTeamMembers().empty());
    // Nothing may be stored from the failed attempt, or the next start would find part of a team.
    EXPECT_EQ(prefs.GetString("TeamMember1"), "");
}

// The backend accepts a win only from four distinct owned heroes: whatever the stored slots say,
// the team built is such a team, and it is what is stored.
TEST_F(SessionTest, AStoredTeamIsRepairedIntoFourDistinctBoughtHeroes) {
    struct Case {
        const char* what;
        std::vector<const char*> stored; // TeamMember1 .. TeamMember4
        std::vector<std::string> team;
    };
    // Bought: f, b, c, e, a (catalog order a, b, c, e, f); d is in the catalog but not bought.
    const Case cases[] = {
        {"a hero gone from the catalog", {"e", "a", "gone", "c"}, {"e", "a", "b", "c"}},
        {"a hero not bought", {"e", "a", "d", "c"}, {"e", "a", "b", "c"}},
        {"one hero twice", {"c", "c", "a", "b"}, {"c", "e", "a", "b"}},
        {"empty slots", {"f", "", "", "c"}, {"f", "a", "b", "c"}},
        {"an intact team", {"f", "e", "c", "b"}, {"f", "e", "c", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four slots are written for every row, because the previous row's load has stored its
        // own repaired team there.
        for (std::size_t k = 0; k < 4; ++k) {
            prefs.SetString("TeamMember" + std::to_string(k + 1), c.stored[k]);
        }
        // The counter belongs to the fixture and runs on through the loop, so without the reset
        // the check below would count earlier rows too.
        successes = 0;
        LoadCatalogAndTeam(SixHeroesFiveBought());
        ASSERT_EQ(successes, 1);
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < 4; ++k) {
            expected.push_back(c.team[k] + "@TeamMember" + std::to_string(k + 1));
            // The repair must reach the preferences too, not just the team in memory.
            EXPECT_EQ(prefs.GetString("TeamMember" + std::to_string(k + 1)), c.team[k]) << "stored";
        }
        EXPECT_EQ(TeamIds(), expected);
    }
}

TEST_F(SessionTest, AStoredTeamWithFewerThanFourBoughtHeroesFailsTheCatalogLoad) {
    // One slot names a bought hero, so this takes the path for a stored team. Three bought heroes
    // still cannot fill four slots, and the load fails just as it does for a new team.
    prefs.SetString("TeamMember1", "a");
    LoadCatalogAndTeam(CatalogAnswer(
        {HeroItem("a", "Common"), HeroItem("b", "Common"), HeroItem("c", "Common"), HeroItem("d", "Common")},
        {Bought("a"), Bought("b"), Bought("c")}));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(SessionTest, ATeamChangeIsStoredUnlessItWouldNameAHeroTwice) {
    LoadCatalogAndTeam(SixHeroesFiveBought());
    ASSERT_EQ(successes, 1);
    // The bench is kept in a local because f below is a reference into it.
    const auto bench = manager.GetTeamBench();
    // f is the only bought hero outside the team, yet there are five entries, so the bench lists
    // team heroes as well.
    ASSERT_EQ(bench.size(), 5u);
    EXPECT_EQ(bench[0].TeamIndex, "NotAssigned");
    const auto& f = bench[4];
    ASSERT_EQ(f.Id, "f");

    // f pushes b out of the second slot, and the preference for that slot follows at once.
    EXPECT_TRUE(manager.UpdateTeamMember(f, "TeamMember2"));
    EXPECT_EQ(prefs.GetString("TeamMember2"), "f");
    EXPECT_EQ(TeamIds(),
              (std::vector<std::string>{"a@TeamMember1", "f@TeamMember2", "c@TeamMember3", "e@TeamMember4"}));

    // f already holds the second slot. Besides returning false, the refusal must not touch the
    // preference, or the next load would read f in two slots.
    EXPECT_FALSE(manager.UpdateTeamMember(f, "TeamMember3"));
    EXPECT_EQ(prefs.GetString("TeamMember3"), "c") << "the stored team would name f twice";
}

// ---- endless enemies ------------------------------------------------------------------------------

TEST_F(SessionTest, EndlessEnemiesComeByRarityEachRarityShuffledAndUnknownRaritiesLeftOut) {
    json heroes = json::array();
    // The rarities are mixed so that catalog order cannot pass for the expected order. Five
    // commons give the shuffle something to change, while the other known rarities have one hero
    // each and so a fixed place. x1 has an unknown rarity, which leaves nine of the ten.
    const std::pair<const char*, const char*> catalog[] = {
        {"l1", "Legendary"}, {"c1", "Common"},   {"x1", "Mythic"}, {"c2", "Common"}, {"r1", "Rare"},
        {"c3", "Common"},    {"u1", "Uncommon"}, {"c4", "Common"}, {"e1", "Epic"},   {"c5", "Common"}};
    for (auto [id, rarity] : catalog) {
        heroes.push_back(HeroItem(id, rarity));
    }
    backend.OnFunction("getHeroesCatalog", CatalogAnswer(heroes, json::array()));
    session.LoadHeroesCatalog("HeroesCatalog", Success(), Fail());
    backend.DeliverAll();

    bool someOrderDiffers = false;
    // A shuffle may by chance return the original order, one time in 120 for five heroes, so a
    // single seed would prove little. Over these seeds at least one order has to differ.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        std::vector<std::string> ids;
        for (const auto& hero : manager.GetEndlessEnemies()) {
            ids.push_back(hero.Id);
        }
        ASSERT_EQ(ids.size(), 9u);
        std::vector<std::string> commons(ids.begin(), ids.begin() + 5);
        // This comparison must come before the sort, which removes the very order it looks at. The
        // sort then allows a check that no common hero is lost or doubled.
        someOrderDiffers |= commons != std::vector<std::string>{"c1", "c2", "c3", "c4", "c5"};
        std::sort(commons.begin(), commons.end());
        EXPECT_EQ(commons, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5"}));
        // After the commons the rarities rise: uncommon, rare, epic, legendary.
        EXPECT_EQ(std::vector<std::string>(ids.begin() + 5, ids.end()),
                  (std::vector<std::string>{"u1", "r1", "e1", "l1"}));
    }
    EXPECT_TRUE(someOrderDiffers) << "each rarity is shuffled";
}

// ---- game settings, internal data, levels ---------------------------------------------------------

TEST_F(SessionTest, GameSettingsReplaceTheRecordsOnlyWhenAllFourAreRead) {
    const json settings = {
        {"UserCurrencies", {{"Coins", 1200}, {"Gems", 35}}},
        {"PurchaseSettings", {{"BasePriceCoinsPerLevelUp", 50}, {"TalentUpCurrency", "GE"}}},
        {"HeroStatsVariants", {{"IncreaseHeroStatsPerLevelPercentage", 10}}},
        {"ApplicationStrings", {{"Home", {{"Shop", "Shop"}}}}}};
    // The strings are global and outlive a test, so they are cleared to make sure that the "Shop"
    // checked below comes from this load.
    Global::ResetApplicationStrings();
    backend.OnFunction("getGameSettings", settings);
    bool ok = false;
    // The failure callback takes no error here, so local flags are used in place of the fixture's
    // Fail().
    session.LoadGameSettings([&] { ok = true; }, [] {});
    backend.DeliverAll();

    ASSERT_TRUE(ok);
    EXPECT_EQ(manager.GetUserCoins(), 1200);
    EXPECT_EQ(manager.GetUserGems(), 35);
    EXPECT_EQ(session.PurchaseSettings.TalentUpCurrency, "GE");
    EXPECT_EQ(session.HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage, 10);
    // The fighting manager must see the new variants as well, not only the session's own record.
    EXPECT_EQ(session.FightingManager.GetHeroStatsVariants().IncreaseHeroStatsPerLevelPercentage, 10);
    EXPECT_EQ(Global::ApplicationStrings.Home.Shop, "Shop");
    const auto language = backend.sent.at(0).Body()["args"]["Language"];
    // Either language will do, so the test does not depend on which one is in effect.
    EXPECT_TRUE(language == "EN" || language == "IT") << language;

    json broken = settings;
    // Only the strings are unreadable; the coins are changed to a valid 1. Coins still at 1200
    // afterwards show that no record is replaced until all four have been read, so the player
    // never gets a mix of two answers.
    broken["ApplicationStrings"]["Home"] = "not a record";
    broken["UserCurrencies"]["Coins"] = 1;
    backend.OnFunction("getGameSettings", broken);
    int failed = 0;
    session.LoadGameSettings([] {}, [&] { ++failed; });
    backend.DeliverAll();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(manager.GetUserCoins(), 1200);
    EXPECT_EQ(Global::ApplicationStrings.Home.Shop, "Shop");
}

TEST_F(SessionTest, LoadersReportBackendFailures) {
    backend.On("POST /v1/functions/initUserInternalData", testing_backend::Unreachable());
    backend.On("POST /v1/functions/getLevels", testing_backend::Unreachable());
    int internalFailures = 0;
    session.InitUserInternalData([] {}, [&] { ++internalFailures; });
    session.LoadLevels(Success(), Fail());
    // Both loads are waiting at this point, and one delivery answers the two of them.
    backend.DeliverAll();
    EXPECT_EQ(internalFailures, 1);
    // LoadLevels passes an error to its callback and InitUserInternalData does not, so the two
    // failures are counted apart.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(lastError.Error, 2);
}

TEST_F(SessionTest, LevelsWithoutAStageMaximumReadItAsZero) {
    // Stage1 comes as a number, Stage3 as text, and Stage2 has no maximum at all. A stage without
    // one must not fail the load; it reads as 0. The three lists, by contrast, have to be there
    // even when they are empty.
    backend.OnFunction(
        "getLevels",
        {{"Stage1Levels", {{{"LevelName", "One"}, {"Enemies", {"a", "b", "c", "d"}}, {"EnemyLevel", 2}}}},
         {"Stage2Levels", json::array()},
         {"Stage3Levels", json::array()},
         {"Stage1", 1},
         {"Stage3", "0"}});
    session.LoadLevels(Success(), Fail());
    backend.DeliverAll();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(manager.GetStage1Levels().size(), 1u);
    EXPECT_EQ(manager.GetMaxUnlockedLevel("Stage1"), 1);
    EXPECT_EQ(manager.GetMaxUnlockedLevel("Stage2"), 0);
}

} // namespace
