/*
 * Checks hero lookup, the reduction of a grown hero to its level 1 form, and buying, on a catalog
 * of two made-up heroes. Hero builds each record, and the fixture loads a level 10 and a level 1
 * hero with a growth of 10 percent per level. Lookups hand out pointers into the catalog, so
 * changes made through them are seen by later calls.
 */
#include "game/data/records/HeroesCatalog.h"

#include <gtest/gtest.h>

namespace {

// Stats are filled in the order level, experience, attack, health, defence, which differs from the
// parameter order here.
CatalogHeroElement Hero(std::string id, int level, int atk, int def, float hp) {
    CatalogHeroElement hero;
    hero.Id = id;
    hero.Name = "Name of " + id;
    hero.Currency = "CO";
    hero.Price = 500;
    *hero.Stats = {level, 120, atk, hp, def};
    hero.Settings->Rarity = "Rare";
    // The seasonal skin comes first and the base skin, which shares the hero's id, second; the
    // purchase test relies on these positions.
    hero.Skins = {Skin{id + "_xmas", "GE", 50, false}, Skin{id, "", 0, false}};
    return hero;
}

class HeroesCatalogTest : public testing::Test {
protected:
    void SetUp() override {
        catalog.LoadCatalog({Hero("corvo", 10, 190, 95, 1900.0f), Hero("lupa", 1, 40, 30, 300.0f)});
        variants.IncreaseHeroStatsPerLevelPercentage = 10;
    }
    HeroesCatalog catalog;
    HeroStatsVariants variants;
};

TEST(HeroesCatalogIds, CleanedHeroIdDropsSeasonalSuffixes) {
    const std::pair<const char*, const char*> cases[] = {
        {"corvo_xmas", "corvo"},          {"corvo_2020", "corvo"},      {"corvo", "corvo"},
        {"corvo_xmas_2020", "corvo"},     {"cor_xmasvo", "cor_xmasvo"}, {"a_2020b_xmas", "ab"},
        {"_xmas", ""},                    {"Corvo_XMAS", "Corvo_XMAS"},
    };
    // The cases show that "_2020" goes wherever it stands but "_xmas" only at the end:
    // "a_2020b_xmas" becomes "ab_xmas", then "ab". Case matters, and an id may end up empty.
    for (auto [id, cleaned] : cases) {
        EXPECT_EQ(HeroesCatalog::GetCleanedHeroId(id), cleaned) << id;
    }
}

TEST_F(HeroesCatalogTest, GetHeroFindsBySkinIdCaseSensitively) {
    ASSERT_NE(catalog.GetHero("corvo_xmas"), nullptr);
    EXPECT_EQ(catalog.GetHero("corvo_xmas")->Id, "corvo");
    EXPECT_EQ(catalog.GetHero("Corvo"), nullptr);
    catalog.GetHero("lupa")->Skins.push_back(Skin{"lupa_gold", "CO", 900, false});
    ASSERT_NE(catalog.GetHero("lupa_gold"), nullptr) << "a skin not named after a season";
    EXPECT_EQ(catalog.GetHero("lupa_gold")->Id, "lupa");
    EXPECT_EQ(catalog.GetHero("nobody"), nullptr);
}

TEST_F(HeroesCatalogTest, BaseHeroUndoesLevelGrowthAndSharesSettings) {
    // No skin has this id, so the hero is found through the cleaned one. Level 10 is nine steps of
    // 10 percent, a factor of 1.9: 95 / 1.9 gives 50 defence and 1900 / 1.9 gives 1000 health.
    auto base = catalog.GetBaseHero("corvo_2020", variants);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->Stats->Level, 1);
    EXPECT_EQ(base->Stats->Exp, 0);
    EXPECT_EQ(base->Stats->Atk, 100); // 190 x 100 / 190
    EXPECT_EQ(base->Stats->Def, 50);
    EXPECT_FLOAT_EQ(base->Stats->Hp, 1000.0f);
    EXPECT_FALSE(base->IsBought);
    EXPECT_EQ(base->Price, 500);
    EXPECT_EQ(base->Skins.size(), 2u);

    CatalogHeroElement* hero = catalog.GetHero("corvo");
    // The stats are a separate copy, so lowering them leaves the catalog's hero at 190 attack,
    // while the settings are one shared object.
    EXPECT_NE(base->Stats, hero->Stats);
    EXPECT_EQ(base->Settings, hero->Settings);
    EXPECT_EQ(hero->Stats->Atk, 190);

    auto levelOne = catalog.GetBaseHero("lupa", variants);
    ASSERT_TRUE(levelOne);
    // At level 1 there is no growth to undo, so the stats stay as they are.
    EXPECT_EQ(levelOne->Stats->Atk, 40);
    EXPECT_FALSE(catalog.GetBaseHero("nobody", variants));
}

TEST_F(HeroesCatalogTest, BuyHeroMarksHeroAndBaseSkin) {
    CatalogHeroElement* bought = catalog.BuyHero("lupa");
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->IsBought);
    EXPECT_FALSE(bought->Skins[0].IsBought);
    EXPECT_TRUE(bought->Skins[1].IsBought);
    EXPECT_EQ(catalog.BuyHero("lupa_xmas"), nullptr); // buying takes the exact id
    ASSERT_EQ(catalog.GetBoughtHeroes().size(), 1u);
    EXPECT_EQ(catalog.GetBoughtHeroes()[0]->Id, "lupa");

    catalog.LoadCatalog({Hero("twin", 1, 1, 1, 1), Hero("twin", 1, 1, 1, 1)});
    // Loading accepts two heroes with one id; the purchase throws because it cannot tell which is
    // meant.
    EXPECT_THROW(catalog.BuyHero("twin"), std::runtime_error);
}

} // namespace
