// Heroes, level-ups, skins and portraits: the server charges the designed price, only what the
// player can afford and does not own yet, and answers the "nothing paid" result otherwise.

#include "FunctionHarness.h"

#include "server/functions/PlayerState.h"

#include "game/data/records/HeroesCatalog.h"
#include "game/data/rules/ExperienceRules.h"
#include "game/data/rules/HeroRules.h"
#include "game/data/rules/PriceRules.h"

namespace server {
namespace {

using nlohmann::json;

// Takes the extra arguments by value and adds the two common fields, so a caller passes just what
// differs, such as {"LevelsToAdd", 9}.
json HeroArgs(const std::string& heroId, json more = json::object()) {
    more["CatalogVersion"] = "HeroesCatalog";
    more["CharacterName"] = heroId;
    return more;
}

const HeroContent& Hero(const std::string& id) {
    const HeroContent* hero = ShippedContent().FindHero(id);
    EXPECT_NE(hero, nullptr) << id;
    return *hero;
}

TEST(BuyHero, ChargesTheCatalogPriceInItsCurrencyOnce) {
    for (const char* heroId : {"gaspo", "thalen"}) {
        const HeroContent& hero = Hero(heroId);
        FunctionHarness player;
        // The same amount goes into both currencies. A right charge leaves 0 in the hero's
        // currency and the full price in the other, so charging the wrong one shows up whichever
        // hero is tested.
        player.SetBalance(hero.price, hero.price);
        player.Result("buyHero", HeroArgs(heroId));
        EXPECT_EQ(hero.currency == "CO" ? player.Coins() : player.Gems(), 0) << heroId;
        EXPECT_EQ(hero.currency == "CO" ? player.Gems() : player.Coins(), hero.price)
            << "other currency untouched";
        ASSERT_EQ(player.lastRows.size(), 1u);
        EXPECT_EQ(player.lastRows[0].reason, std::string("buyHero:") + heroId);

        json bought =
            player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["BoughtHeroes"];
        // The four heroes a new player starts with, plus the one just bought.
        EXPECT_EQ(bought.size(), 5u);
        // The purchase emptied the hero's currency, yet the answer is AlreadyOwned and not
        // InsufficientFunds: ownership has to be checked before the balance.
        EXPECT_EQ(player.ErrorName("buyHero", HeroArgs(heroId)), "AlreadyOwned");
    }
}

TEST(BuyHero, RefusesWhatCannotBeBought) {
    struct Case {
        const char* heroId;
        std::int64_t coins, gems;
        const char* error;
    };
    // Each row leaves one reason to refuse. The first two are short in the hero's own currency but
    // rich in the other; the rest have plenty of both, so money cannot be the cause. "Gaspo" shows
    // that ids are case-sensitive.
    const Case cases[] = {
        {"gaspo", 1199, 100'000, "InsufficientFunds"}, // coins hero, gems do not help
        {"thalen", 100'000, 149, "InsufficientFunds"},
        {"corvo", 100'000, 100'000, "AlreadyOwned"}, // a starting hero
        {"nobody", 100'000, 100'000, "UnknownHero"},
        {"Gaspo", 100'000, 100'000, "UnknownHero"},
    };
    for (const Case& c : cases) {
        FunctionHarness player;
        player.SetBalance(c.coins, c.gems);
        EXPECT_EQ(player.ErrorName("buyHero", HeroArgs(c.heroId)), c.error) << c.heroId;
        EXPECT_TRUE(player.ledger.empty());
    }
}

// Compares the charge and the stats with the shared game rules instead of fixed numbers, so
// changed content does not break the test as long as the server and the rules agree.
TEST(LevelsUp, ChargesTheSharedPriceAndGrowsTheStats) {
    const Content& content = ShippedContent();
    const HeroContent& corvo = Hero("corvo");
    std::int32_t percent = content.heroStatsVariants.increaseHeroStatsPerLevelPercentage;
    FunctionHarness player;
    player.SetBalance(1'000'000, 0);

    json answer = player.Result("levelsUp", HeroArgs("corvo", {{"LevelsToAdd", 9}}));
    // Nine levels bought from level 1, which is why level 10 is expected below.
    std::int32_t price = PriceRules::GetLevelsUpPrice(1, 9, content.multiplierCoinsPerLevelUp,
                                                      content.basePriceCoinsPerLevelUp);
    EXPECT_EQ(answer["Paid"], price);
    EXPECT_EQ(player.Coins(), 1'000'000 - price);
    EXPECT_EQ(answer["Stats"]["Level"], 10);
    // Grown from the catalog's level-1 value straight to level 10, not step by step from the level
    // before.
    EXPECT_EQ(answer["Stats"]["Atk"], HeroRules::GetHeroStatAtLevel(corvo.atk, percent, 10));
    EXPECT_EQ(answer["Stats"]["Def"], HeroRules::GetHeroStatAtLevel(corvo.def, percent, 10));
    EXPECT_EQ(answer["Stats"]["Exp"], ExperienceRules::GetMinExpHeroLevel(10))
        << "the level's bar starts empty";

    // What the catalog answers next time is what the level-up answered.
    json bought = player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["BoughtHeroes"];
    EXPECT_EQ(bought[0]["Id"], "corvo");
    EXPECT_EQ(bought[0]["Stats"], answer["Stats"]);
}

// These refusals come back as a normal result with Paid 0 and a Stats object, not as an error, so
// Result is used here and not ErrorName.
TEST(LevelsUp, AnswersNothingPaidWhenRefused) {
    struct Case {
        const char* name;
        const char* heroId;
        std::int32_t startLevel; // 0: leave the hero as it is
        std::int32_t levelsToAdd;
        std::int64_t coins;
    };
    // The first row is one coin short. The others have far more coins than needed, so only the
    // level limit or ownership can refuse: 98 + 2 = 100 and 99 + 1 = 100 both pass the maximum of
    // 99.
    const Case cases[] = {
        {"CannotAfford", "corvo", 0, 1, 104}, // level 1 to 2 costs 105
        {"PastTheMaximum", "corvo", 98, 2, 1'000'000'000},
        {"AtTheMaximum", "corvo", 99, 1, 1'000'000'000},
        {"NotOwned", "halvard", 0, 1, 1'000'000'000},
    };
    for (const Case& c : cases) {
        FunctionHarness player;
        player.SetBalance(c.coins, 0);
        // The guard matters for halvard: indexing the JSON state with a missing hero id would
        // create an entry, and the player would no longer be without that hero.
        if (c.startLevel) {
            player.state["Heroes"][c.heroId]["Level"] = c.startLevel;
        }
        // Copied after the setup, so the comparison sees only what the call itself changed.
        json before = player.state;
        json answer = player.Result("levelsUp", HeroArgs(c.heroId, {{"LevelsToAdd", c.levelsToAdd}}));
        EXPECT_EQ(answer["Paid"], 0) << c.name;
        EXPECT_TRUE(answer["Stats"].is_object()) << c.name;
        EXPECT_EQ(player.state, before) << c.name;
    }
    // The other side of the limit: 98 + 1 = 99 is accepted, where 98 + 2 was refused above.
    FunctionHarness player;
    player.SetBalance(1'000'000'000, 0);
    player.state["Heroes"]["corvo"]["Level"] = 98;
    EXPECT_EQ(player.Result("levelsUp", HeroArgs("corvo", {{"LevelsToAdd", 1}}))["Stats"]["Level"], 99)
        << "level 99 itself can be bought";
    // An id that is not in the content is a real error, unlike a known hero the player does not
    // own.
    EXPECT_EQ(player.ErrorName("levelsUp", HeroArgs("nobody", {{"LevelsToAdd", 1}})), "UnknownHero");
}

TEST(BuySkin, ChargesTheSkinOnceForAnOwnedHero) {
    const SkinContent& skin = *Hero("corvo").FindSkin("corvo_2020");
    FunctionHarness player;
    // Exactly the price and no gems, so the purchase passes only if it is charged in coins and for
    // no more than the content says.
    player.SetBalance(skin.price, 0);
    json answer = player.Result("buySkin", HeroArgs("corvo", {{"SkinKey", "corvo_2020"}}));
    EXPECT_EQ(answer, json({{"Paid", skin.price}, {"Currency", skin.currency}}));
    EXPECT_EQ(player.Coins(), 0);
    json bought = player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["BoughtHeroes"];
    EXPECT_EQ(bought[0]["Skins"], json::array({"corvo_2020"}));

    // Refilled in both currencies so that the refusals below cannot come from a lack of money. The
    // balance is checked once after all three of them.
    player.SetBalance(100'000, 100'000);
    EXPECT_EQ(player.Result("buySkin", HeroArgs("corvo", {{"SkinKey", "corvo_2020"}}))["Paid"], 0) << "twice";
    EXPECT_EQ(player.Result("buySkin", HeroArgs("corvo", {{"SkinKey", "corvo"}}))["Paid"], 0) << "base skin";
    EXPECT_EQ(player.Result("buySkin", HeroArgs("halvard", {{"SkinKey", "halvard_xmas"}}))["Paid"], 0)
        << "hero not owned";
    EXPECT_EQ(player.Coins(), 100'000);
    // A skin that belongs to another hero is an error, not a "nothing paid" answer.
    EXPECT_EQ(player.ErrorName("buySkin", HeroArgs("corvo", {{"SkinKey", "brina_xmas"}})), "UnknownSkin");

    // One gem short. The answer still names the skin's currency although nothing was paid.
    player.SetBalance(0, 39); // corvo_xmas costs 40 gems
    EXPECT_EQ(player.Result("buySkin", HeroArgs("corvo", {{"SkinKey", "corvo_xmas"}})),
              json({{"Paid", 0}, {"Currency", "GE"}}));
}

TEST(BuyPortrait, ChargesTheSharedPortraitPriceAndEquipsIt) {
    struct Case {
        const char* heroId;
        const char* portraitId;
    };
    // Two kinds of portrait: the hero's own, whose id equals the hero id, and those of its skins.
    // Halvard is not a starting hero, so that row also shows that a portrait can be bought without
    // owning the hero.
    for (const Case& c : {Case{"brina", "brina"}, Case{"halvard", "halvard"}, Case{"corvo", "corvo_2020"},
                          Case{"corvo", "corvo_xmas"}}) {
        const HeroContent& hero = Hero(c.heroId);
        // Null for a hero's own portrait, which has no skin entry. The price rule then gets no
        // currency and a skin price of 0, and has to work from the hero's rarity.
        const SkinContent* skin = hero.FindSkin(c.portraitId);
        std::int32_t price = PriceRules::CalculatePortraitPrice(
            hero.id, hero.rarity, c.portraitId, skin ? skin->currency : "", skin ? skin->price : 0);
        // Stops the test on a price of 0, with which the purchase would prove nothing.
        ASSERT_GT(price, 0) << c.portraitId;
        FunctionHarness player;
        // The exact price in gems and no coins: portraits are paid in gems even where the skin
        // itself is sold for coins, as corvo_2020 is.
        player.SetBalance(0, price);
        EXPECT_EQ(player.Result("buyPortrait", HeroArgs(c.heroId, {{"PortraitKey", c.portraitId}})),
                  json({{"Paid", price}, {"Currency", "GE"}}));
        EXPECT_EQ(player.Gems(), 0);
        EXPECT_EQ(player.state["EquippedPortrait"], c.portraitId);
        // A new player already owns the corvo portrait, and the bought one is appended after it.
        // Owning the hero brina does not include her portrait.
        EXPECT_EQ(player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["BoughtPortraits"],
                  json::array({"corvo", c.portraitId}));
    }
}

TEST(BuyPortrait, AnswersNothingPaidWhenOwnedOrUnaffordable) {
    FunctionHarness player;
    player.SetBalance(0, 1);
    EXPECT_EQ(player.Result("buyPortrait", HeroArgs("brina", {{"PortraitKey", "brina"}}))["Paid"], 0);
    // Now there is enough money, so the next refusal can only come from owning the portrait
    // already.
    player.SetBalance(0, 1000);
    EXPECT_EQ(player.Result("buyPortrait", HeroArgs("corvo", {{"PortraitKey", "corvo"}}))["Paid"], 0)
        << "owned";
    EXPECT_EQ(player.Gems(), 1000);
    EXPECT_EQ(player.ErrorName("buyPortrait", HeroArgs("brina", {{"PortraitKey", "corvo_xmas"}})),
              "UnknownPortrait")
        << "a portrait of another hero";
    // An unknown hero is reported as UnknownPortrait here, whereas buyHero and levelsUp answer
    // UnknownHero.
    EXPECT_EQ(player.ErrorName("buyPortrait", HeroArgs("nobody", {{"PortraitKey", "nobody"}})),
              "UnknownPortrait");
}

TEST(GetHeroesCatalog, AnswersTheEquippedPortraitOfThePlayer) {
    FunctionHarness player;
    const json catalog = {{"CatalogVersion", "HeroesCatalog"}};
    EXPECT_EQ(player.Result("getHeroesCatalog", catalog)["EquippedPortrait"], "corvo") << "a new player's";
    // No equipPortrait call follows the purchase: buying alone has to change the equipped
    // portrait.
    player.SetBalance(0, 1000);
    player.Result("buyPortrait", HeroArgs("brina", {{"PortraitKey", "brina"}}));
    EXPECT_EQ(player.Result("getHeroesCatalog", catalog)["EquippedPortrait"], "brina");
}

// The game reads a hero's level-1 stats back from the levelled ones the server sends (enemies are
// made from them): for every shipped hero at every level, what the server grows the game undoes.
TEST(HeroGrowth, TheGameUndoesTheServersGrowthForEveryHeroAndLevel) {
    const Content& content = ShippedContent();
    HeroStatsVariants variants;
    // The game side must undo the growth with the same percentage the server applies, so it is
    // copied from the shipped content.
    variants.IncreaseHeroStatsPerLevelPercentage = content.heroStatsVariants.increaseHeroStatsPerLevelPercentage;
    for (const HeroContent& hero : content.heroes) {
        for (std::int32_t level = 1; level <= HeroRules::MAX_HERO_LEVEL; ++level) {
            // Starts from a fresh level-1 hero for each level, so no rounding carries over from
            // one level to the next.
            json owned = NewOwnedHero(hero);
            SetHeroLevel(owned, hero, content, level);
            CatalogHeroElement levelled;
            levelled.Id = hero.id;
            *levelled.Stats = JsonRead::Read<Stats>(HeroStatsRecord(owned));
            HeroesCatalog catalog;
            // From here on the game's own code runs: it gets the levelled stats alone and has to
            // find the level-1 values from them.
            catalog.LoadCatalog({levelled});
            const auto base = catalog.GetBaseHero(hero.id, variants);
            ASSERT_TRUE(base);
            // Compared exactly, so a rounding loss of one point at any level fails. The first
            // mismatch ends the test, as the ASSERT macros return from it.
            ASSERT_EQ(base->Stats->Atk, hero.atk) << hero.id << " at level " << level;
            ASSERT_EQ(base->Stats->Def, hero.def) << hero.id << " at level " << level;
            ASSERT_EQ(base->Stats->Hp, static_cast<float>(hero.hp)) << hero.id << " at level " << level;
        }
    }
}

TEST(EquipPortrait, OnlyAnOwnedPortrait) {
    FunctionHarness player;
    player.SetBalance(0, 1000);
    // The purchase equips brina, so going back to corvo below is a real change and not a repeat of
    // the starting value.
    player.Result("buyPortrait", HeroArgs("brina", {{"PortraitKey", "brina"}}));
    json args = {{"CatalogVersion", "HeroesCatalog"}};
    args["PortraitKey"] = "corvo";
    EXPECT_EQ(player.Result("equipPortrait", args), json({{"ValidPortrait", true}}));
    EXPECT_EQ(player.state["EquippedPortrait"], "corvo");
    EXPECT_EQ(player.Result("getHeroesCatalog", {{"CatalogVersion", "HeroesCatalog"}})["EquippedPortrait"], "corvo")
        << "the catalog answer carries the equipped portrait to every device";
    args["PortraitKey"] = "halvard";
    // Asking for a portrait that is not owned gives a normal answer with false, and the equipped
    // one stays.
    EXPECT_EQ(player.Result("equipPortrait", args), json({{"ValidPortrait", false}}));
    EXPECT_EQ(player.state["EquippedPortrait"], "corvo");
}

} // namespace
} // namespace server
