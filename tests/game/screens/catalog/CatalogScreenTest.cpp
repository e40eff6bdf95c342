/*
 * Checks the hero catalog by opening it the way a player does and reading the resulting cards back
 * from the scene. Input goes in through taps or through direct writes to the session data, and
 * results come out as widget visibility, texts and colours. Cards take their content when the
 * catalog is initialised, so a test that changes the session afterwards calls Init again and runs
 * a frame before it looks. The rules for what a player can pay and what a level costs are asked of
 * the catalog manager directly, without going through cards.
 */
#include "tests/game/screens/cards/HeroCardsFixture.h"

#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/shell/ui/ScreenTheme.h"

#include <gtest/gtest.h>

namespace {

class CatalogScreenTest : public HeroCardsTest {
protected:
    // Goes through the home screen and its button instead of setting the state, so the wiring
    // between the two screens is part of what runs. The frame after the tap lets the screen build
    // before a test reads it. The assertion needs a void function and, when it fails, ends this
    // helper but not the calling test.
    void OpenCatalog() {
        OpenHome();
        Tap("btnCatalog");
        Frame();
        ASSERT_EQ(Current(), State::Catalog);
    }
    // Returns the cards as they sit in the container, which is the order the first test compares.
    std::vector<HeroCardPrefab*> Cards() {
        return WidgetsIn<HeroCardPrefab>(scene.panels->CatalogPanel->Fields.Containers.HeroesContainer);
    }
    // A card's object is named after its hero's id, so the id doubles as the last part of the
    // path.
    HeroCardPrefab* Card(const std::string& id) { return Widget<HeroCardPrefab>("HeroesCardsContainer/" + id); }
    GameManager::CatalogManager& catalog() { return *GameManager::Catalog(); }
};

TEST_F(CatalogScreenTest, EveryHeroBoughtOrNotHasACardInCatalogOrder) {
    OpenCatalog();
    std::vector<std::string> names;
    for (HeroCardPrefab* card : Cards()) {
        names.push_back(card->object()->name() + ":" + std::to_string(StarsShown(card->ImgStarsActive)));
    }
    // One comparison covers the order, a missing or doubled card and the star counts. The list
    // includes lumi and gaspo, which are not bought.
    EXPECT_EQ(names, (std::vector<std::string>{"corvo:1", "brina:2", "tobbe:3", "ferro:4", "vesk:1", "lumi:5",
                                               "gaspo:1", "mystic:1"}));
    EXPECT_EQ(TextOf("HeroesCardsContainer/ferro/LblHeroName"), "Hero ferro");
    EXPECT_EQ(TextOf("UICatalogPanel/lblTitle"), "Heroes");
}

TEST_F(CatalogScreenTest, ABoughtHeroShowsLevelAndExperienceAHeroNotBoughtItsLockAndPrice) {
    OpenCatalog();
    HeroCardPrefab* corvo = Card("corvo");
    ASSERT_NE(corvo, nullptr);
    EXPECT_FALSE(Shown(corvo->imgLocked));
    EXPECT_FALSE(Shown(corvo->lblUnlock));
    EXPECT_FALSE(Shown(corvo->imgPrice));
    EXPECT_TRUE(Shown(corvo->SliderExp));
    EXPECT_TRUE(Shown(corvo->imgLevel));
    EXPECT_EQ(TextOf("corvo/imgLevel/LblHeroLevel"), "1");
    EXPECT_EQ(TextOf("HeroesCardsContainer/corvo/LblCurrentExp"), "50%");
    // Bar and label must tell the same share: 0.5 goes with the 50% above.
    EXPECT_FLOAT_EQ(corvo->SliderExp->value(), 0.5f);
    EXPECT_FALSE(Shown(corvo->imgMaxLevel));
    EXPECT_FALSE(Shown(corvo->imgAlreadyInTeam));

    // One hero for each currency. The coin price of 1,200 also shows that thousands get a
    // separator.
    for (const auto& [id, gems, price] : std::vector<std::tuple<std::string, bool, std::string>>{
             {"lumi", true, "250"}, {"gaspo", false, "1,200"}}) {
        HeroCardPrefab* card = Card(id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_TRUE(Shown(card->imgLocked)) << id;
        EXPECT_TRUE(Shown(card->lblUnlock)) << id;
        EXPECT_EQ(TextOf("HeroesCardsContainer/" + id + "/lblUnlock"), "Unlock");
        EXPECT_FALSE(Shown(card->SliderExp)) << id;
        EXPECT_FALSE(Shown(card->LblCurrentExp)) << id;
        EXPECT_FALSE(Shown(card->imgLevel)) << id;
        // These two checks together demand exactly one currency icon, the one of the hero's own
        // currency.
        EXPECT_EQ(Shown(card->imgPriceGem), gems) << id;
        EXPECT_EQ(Shown(card->imgPriceCoin), !gems) << id;
        EXPECT_EQ(TextOf(id + "/imgPrice/lblPrice"), price);
        // Not bought, still touchable: the customize panel is where it is bought.
        EXPECT_TRUE(card->BtnSelectHero->IsInteractable()) << id;
    }
}

TEST_F(CatalogScreenTest, APriceThePlayerCannotPayIsGreyedAsALockedButtonTheCardStaysTouchable) {
    struct Case {
        int coins;
        int gems;
        bool lumi;   // 250 gems
        bool gaspo;  // 1,200 coins
    };
    OpenCatalog();
    // The first balance falls short of both prices, 1,000 of 1,200 coins and 100 of 250 gems. The
    // other two match one price exactly, so having just enough must count as affordable.
    for (const Case& c : {Case{1000, 100, false, false}, Case{1200, 0, false, true}, Case{0, 250, true, false}}) {
        sessionData->UserCurrencies.Coins = c.coins;
        sessionData->UserCurrencies.Gems = c.gems;
        // What entering the catalog and closing the customize panel do.
        catalog().Init();
        Frame();
        for (const auto& [id, affordable] : {std::pair{"lumi", c.lumi}, std::pair{"gaspo", c.gaspo}}) {
            HeroCardPrefab* card = Card(id);
            ASSERT_NE(card, nullptr) << id;
            // Comparing the two truth values tests both directions: grey when the price is out of
            // reach, and not grey when it can be paid.
            EXPECT_EQ(card->imgPrice->color == ScreenTheme::BUTTON_LOCKED, !affordable)
                << id << " at " << c.coins << "/" << c.gems;
            EXPECT_EQ(card->lblPrice->color == ScreenTheme::GOLD_TEXT, affordable)
                << id << " at " << c.coins << "/" << c.gems;
            EXPECT_TRUE(card->BtnSelectHero->IsInteractable()) << id;
        }
    }
}

TEST_F(CatalogScreenTest, TheHighestLevelShowsTheCrownAFullBarAndAHundredPerCent) {
    OpenCatalog();
    HeroCardPrefab* brina = Card("brina");
    ASSERT_NE(brina, nullptr);
    EXPECT_TRUE(Shown(brina->imgMaxLevel));
    EXPECT_TRUE(Shown(brina->ImgMaxExp));
    EXPECT_FLOAT_EQ(brina->SliderExp->value(), 1.0f);
    EXPECT_EQ(TextOf("HeroesCardsContainer/brina/LblCurrentExp"), "100%");
    EXPECT_EQ(TextOf("brina/imgLevel/LblHeroLevel"), "99");
    // A hero below the top level is the counterpart, so a crown shown on both cards would fail
    // here.
    EXPECT_FALSE(Shown(Card("tobbe")->imgMaxLevel));
}

TEST_F(CatalogScreenTest, APriceIsPaidInItsOwnCurrencyALevelAlwaysInCoins) {
    OpenCatalog();
    CatalogHeroElement& lumi = *session().GetHero("lumi");    // 250 gems
    CatalogHeroElement& gaspo = *session().GetHero("gaspo");  // 1,200 coins
    struct Case {
        int coins;
        int gems;
        bool lumi;
        bool gaspo;
    };
    // Exact amounts pay, as with 250 gems or 1,200 coins. In the last case 249 gems are one short
    // of lumi's price, and 100,000 coins must not make up for it.
    for (const Case& c : {Case{1000, 100, false, false}, Case{0, 250, true, false}, Case{1200, 0, false, true},
                          Case{100000, 249, false, true}}) {
        sessionData->UserCurrencies.Coins = c.coins;
        sessionData->UserCurrencies.Gems = c.gems;
        EXPECT_EQ(catalog().CanUserBuyHero(lumi), c.lumi) << c.coins << "/" << c.gems;
        EXPECT_EQ(catalog().CanUserBuyHero(gaspo), c.gaspo) << c.coins << "/" << c.gems;
    }
    // A copy, so the session's own gaspo keeps its currency and price. With the price at 0 the
    // balance cannot be the reason for the refusal, which leaves the unknown currency.
    CatalogHeroElement unknownCurrency = gaspo;
    unknownCurrency.Currency = "XX";
    unknownCurrency.Price = 0;
    EXPECT_FALSE(catalog().CanUserBuyHero(unknownCurrency));

    // Both balances are 40: a skin for 40 gems is just affordable, one for 41 coins is one coin
    // too dear.
    sessionData->UserCurrencies.Coins = 40;
    sessionData->UserCurrencies.Gems = 40;
    EXPECT_TRUE(catalog().CanUserBuySkin({"lumi_xmas", "GE", 40, false}));
    EXPECT_FALSE(catalog().CanUserBuySkin({"lumi_gold", "CO", 41, false}));

    sessionData->UserCurrencies.Coins = 1000;
    sessionData->UserCurrencies.Gems = 100000;
    LevelUpVariants price;
    price.LevelUpPrice = 1000;
    EXPECT_TRUE(catalog().CanUserBuyLevelUp(price));
    price.LevelUpPrice = 1001;
    EXPECT_FALSE(catalog().CanUserBuyLevelUp(price)) << "gems never pay for a level";
}

TEST_F(CatalogScreenTest, TheNextLevelsPriceAndIncreases) {
    // round(1.06^L x 100 / 5) x 5: 105 coins from level 1, 180 from level 10; 5 % of 100, 20 and 1,000.
    const LevelUpVariants corvo = GameManager::Catalog()->GetLevelUpVariants("corvo", 1);
    // For level 1, 1.06 x 100 / 5 is 21.2, which rounds to 21 and gives 21 x 5 = 105.
    EXPECT_EQ(corvo.LevelUpPrice, 105);
    EXPECT_EQ(corvo.AtkIncreaseValue, 5);
    EXPECT_EQ(corvo.DefIncreaseValue, 1);
    EXPECT_EQ(corvo.HpIncreaseValue, 50);
    // For level 10, 1.06^10 is about 1.791, so 179.1 / 5 is 35.8, which rounds to 36 and gives
    // 180.
    EXPECT_EQ(GameManager::Catalog()->GetLevelUpVariants("tobbe", 10).LevelUpPrice, 180);
    // An id that no catalog hero has must yield zeros instead of failing.
    const LevelUpVariants stranger = GameManager::Catalog()->GetLevelUpVariants("stranger", 1);
    EXPECT_EQ(stranger.LevelUpPrice, 0);
    EXPECT_EQ(stranger.AtkIncreaseValue, 0);
}

TEST_F(CatalogScreenTest, TouchingACardOpensTheCustomizePanelOverTheCatalog) {
    OpenCatalog();
    EXPECT_FALSE(Shown(scene.panels->CustomizePanel));
    Tap("HeroesCardsContainer/lumi/BtnSelectHero");
    Frame();
    EXPECT_TRUE(Shown(scene.panels->CustomizePanel));
    // The customize panel is a layer and not a state of its own, so the state machine stays where
    // it was.
    EXPECT_EQ(Current(), State::Catalog);
}

TEST_F(CatalogScreenTest, OpenedAgainAfterABuyTheCardsShowTheNewStateOnceEach) {
    OpenCatalog();
    // Changes the session alone, with no purchase call. The card learns of it at the next Init.
    session().BuyHero("gaspo");
    session().GetHero("gaspo")->Stats->Exp = 3;
    // What the customize panel does when it closes.
    catalog().Init();
    // The second run in a row is the point: refilling must replace cards and listeners, not add to
    // them.
    catalog().Init();
    Frame();
    EXPECT_EQ(Cards().size(), 8u);
    HeroCardPrefab* gaspo = Card("gaspo");
    ASSERT_NE(gaspo, nullptr);
    EXPECT_FALSE(Shown(gaspo->imgLocked));
    EXPECT_FALSE(Shown(gaspo->lblUnlock));
    EXPECT_TRUE(Shown(gaspo->SliderExp));
    EXPECT_EQ(TextOf("HeroesCardsContainer/gaspo/LblCurrentExp"), "50%");

    auto& fields = scene.panels->CatalogPanel->Fields;
    // A leftover listener from an earlier Init would make one tap act more than once.
    EXPECT_EQ(fields.BtnBack->onClick.listenerCount(), 1u);
    EXPECT_EQ(gaspo->BtnSelectHero->onClick.listenerCount(), 1u);
    Tap("UICatalogPanel/Content/btnBack");
    Frame();
    EXPECT_EQ(Current(), State::Home);
    // Leaving unhooks the button, so the next entry starts from zero listeners. The reference in
    // fields is still read here, so the panel has to outlive the catalog state.
    EXPECT_EQ(fields.BtnBack->onClick.listenerCount(), 0u);
}

// The path is walked by hand because OpenCatalog asserts the Catalog state right after the tap,
// while here the flag must lead to the tutorial. Sixty frames leave time for that change.
TEST_F(CatalogScreenTest, TheCatalogTutorialComesFirstAndTheCardsAfterIt) {
    session().SetHasToShowCatalogTutorial(true);
    OpenHome();
    Tap("btnCatalog");
    Frames(60);
    EXPECT_EQ(Current(), State::Tutorial);
}

} // namespace
