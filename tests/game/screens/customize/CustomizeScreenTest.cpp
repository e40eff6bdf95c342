/*
 * Plays purchases, level-ups and skin changes on the customize panel against canned backend
 * answers. A test sets the answer first, opens the panel for one hero, taps, and then runs frames
 * so that the answer arrives before it reads session and labels. The session data is the shared
 * ground: the balance and ownership kept there must agree with the buttons and texts on the panel.
 * Starting balances and prices come from the fixture, so the expected sums below follow from its
 * numbers.
 */
#include "tests/game/screens/customize/HeroScreensFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testing_backend::FunctionAnswers;
using testing_backend::Ok;
using testing_backend::Unreachable;

// The refusal sits in the body, with a null result beside the error. The call itself comes back,
// unlike the lost answer.
const json REFUSED = {{"result", nullptr}, {"error", {{"name", "InsufficientFunds"}, {"message", "no"}}}};

// What the server would say for the fixture's hero one level up: 10 % on 100, 1,000 and 50 gives
// 110, 1,100 and 55, for the fixture's price of 100 coins.
json LevelTwo() {
    return {{"Paid", 100}, {"Stats", {{"Level", 2}, {"Exp", 6}, {"Atk", 110}, {"Hp", 1100}, {"Def", 55}}}};
}

// Adds nothing to its base; the separate type gives these tests their own suite name beside the
// portrait tests.
class CustomizeScreenTest : public HeroScreensTest {};

TEST_F(CustomizeScreenTest, ABoughtHeroIsPaidOnceWhateverThePressesAndTheButtonsFollowTheNewBalance) {
    // The answer names no paid amount, so the 400 coins expected below are 1,000 less lupa's
    // catalog price of 600.
    backend.OnFunction("buyHero", json::object());
    OpenCustomize("lupa");
    ASSERT_TRUE(Clickable("btnBuyHero"));
    EXPECT_FALSE(Shown("btnLevelUp"));

    Tap("btnBuyHero");
    EXPECT_FALSE(Clickable("btnBuyHero")) << "disabled while the call runs";
    // Goes past the disabled button straight to the manager, which must itself ignore a second
    // purchase while the first is running.
    GameManager::Customize()->BuyHero();
    Frame();
    Frame();
    EXPECT_EQ(Sent("buyHero"), 1);
    EXPECT_TRUE(session().GetHero("lupa")->IsBought);
    EXPECT_EQ(session().GetUserCoins(), 400);
    EXPECT_EQ(TextOf("lblCoins"), "400");
    EXPECT_FALSE(Shown("btnBuyHero"));
    EXPECT_TRUE(Clickable("btnLevelUp"));
    EXPECT_FALSE(Shown("lblPurchaseMessage"));
}

TEST_F(CustomizeScreenTest, AHeroPricedZeroLosesItsBuyButtonOnceBought) {
    backend.OnFunction("buyHero", json::object());
    // A price of 0 must still go through the purchase and count as bought; the balance stays at
    // 1,000.
    OpenCustomize("free");
    Tap("btnBuyHero");
    Frames(2);
    EXPECT_TRUE(session().GetHero("free")->IsBought);
    EXPECT_EQ(session().GetUserCoins(), 1000);
    EXPECT_FALSE(Shown("btnBuyHero"));
    EXPECT_TRUE(Shown("btnLevelUp"));
}

TEST_F(CustomizeScreenTest, AnAnswerNotGrantingAnythingChangesNothingAndSaysSo) {
    struct Case {
        const char* what;
        const char* function;
        const char* hero;
        const char* button;
        Halvane::BackendResponse answer;
    };
    // The first two cases fail as calls. The last two come back as answers but must not count as a
    // grant: one has no stats, the other carries full stats with nothing paid.
    const Case cases[] = {
        {"a refused hero", "buyHero", "lupa", "btnBuyHero", Ok(REFUSED)},
        {"a lost hero answer", "buyHero", "lupa", "btnBuyHero", Unreachable()},
        {"a level-up answer without stats", "levelsUp", "corvo", "btnLevelUp", FunctionAnswers({{"Paid", 100}})},
        {"a level-up nothing paid", "levelsUp", "corvo", "btnLevelUp", FunctionAnswers({{"Paid", 0}, {"Stats", LevelTwo()["Stats"]}})},
    };
    // The cases share one session. That works because none may change it, so the 1,000 coins and
    // level 1 hold again for the next round, and the back button closes the panel between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.On(std::string("POST /v1/functions/") + c.function, c.answer);
        OpenCustomize(c.hero);
        Tap(c.button);
        Frames(2);
        EXPECT_EQ(session().GetUserCoins(), 1000);
        // Of the two heroes used here corvo is owned from the start and lupa must stay unbought.
        EXPECT_EQ(session().GetHero(c.hero)->IsBought, std::string(c.hero) == "corvo");
        EXPECT_EQ(session().GetHero(c.hero)->Stats->Level, 1);
        EXPECT_EQ(TextOf("lblPurchaseMessage"), "The purchase did not go through.");
        EXPECT_TRUE(Clickable(c.button)) << "the button comes back for another try";
        Tap("btnBack");
    }
}

TEST_F(CustomizeScreenTest, ALevelUpTakesTheServersStatsAndGreysTheButtonWhenTheNextLevelIsTooDear) {
    // Enough for one level at 100 coins but not for two: 50 remain.
    sessionData->UserCurrencies.Coins = 150;
    // The team member is mapped from the catalog hero before the level-up, so the new attack value
    // can reach it only through stats that both hold in common.
    sessionData->TeamMembers.LoadMembers({*Halvane::SessionDataManager::MapCatalogHeroElementToTeamHeroElement(session().GetHero("corvo"))});
    backend.OnFunction("levelsUp", LevelTwo());
    OpenCustomize("corvo");
    EXPECT_EQ(TextOf("lblLevelUpPrice"), "100");
    ASSERT_TRUE(Clickable("btnLevelUp"));
    Tap("btnLevelUp");
    Frames(2);
    EXPECT_EQ(Sent("levelsUp"), 1);
    EXPECT_EQ(session().GetUserCoins(), 50);
    EXPECT_EQ(TextOf("lblHeroLevel"), "2");
    EXPECT_EQ(TextOf("lblHeroAtkValue"), "110");
    EXPECT_EQ(session().GetTeamMemberByHeroId("corvo")->Stats->Atk, 110) << "the team member shares the stats";
    // A level that is too dear greys the button and does not hide it.
    EXPECT_TRUE(Shown("btnLevelUp"));
    EXPECT_FALSE(Clickable("btnLevelUp")) << "50 coins do not pay the next 100";
}

TEST_F(CustomizeScreenTest, ABoughtSkinIsWornAtOnceAndAStoredSkinTheHeroLacksReadsAsItsBaseSkin) {
    // No skin of corvo has this id, so the panel must fall back to the base skin, whose id is the
    // hero's own.
    session().SetSelectedSkinId("corvo", "corvo_gone");
    backend.OnFunction("buySkin", {{"Paid", 15}, {"Currency", "GE"}});
    OpenCustomize("corvo");
    EXPECT_EQ(GameManager::Customize()->ShowingSkinId(), "corvo");
    EXPECT_EQ(TextOf("lblSkinIndex"), "1/2");
    EXPECT_TRUE(Shown("lblCurrentSelectedSkin"));

    Tap("btnNextSkin");
    EXPECT_EQ(TextOf("lblSkinIndex"), "2/2");
    EXPECT_EQ(TextOf("lblBuySkinPrice"), "15");
    Tap("btnBuySkin");
    Frames(2);
    // 20 gems less the 15 the server says were paid.
    EXPECT_EQ(session().GetUserGems(), 5);
    EXPECT_TRUE(session().GetHero("corvo")->Skins[1].IsBought);
    // The purchase alone selects the skin, as the select button has not been touched.
    EXPECT_EQ(session().GetSelectedSkinId("corvo"), "corvo_frost");
    EXPECT_EQ(TextOf("lblOwnedSkins"), "Skins owned 2/2");
    EXPECT_TRUE(Shown("lblCurrentSelectedSkin"));
    EXPECT_FALSE(Shown("btnBuySkin"));

    Tap("btnNextSkin");
    EXPECT_EQ(TextOf("lblSkinIndex"), "1/2") << "past the last skin comes the first";
    Tap("btnSelectSkin");
    EXPECT_EQ(session().GetSelectedSkinId("corvo"), "corvo");
}

TEST_F(CustomizeScreenTest, TheSkinArrowsTakeTapsOnlyWhenThereIsAnotherSkinToShow) {
    // Cut down before the panel opens, leaving the base skin alone.
    session().GetHero("lupa")->Skins.resize(1);
    OpenCustomize("lupa");
    EXPECT_EQ(TextOf("lblSkinIndex"), "1/1");
    EXPECT_FALSE(Clickable("btnNextSkin"));
    EXPECT_FALSE(Clickable("btnPrevSkin"));
    Tap("btnBack");

    OpenCustomize("corvo");
    EXPECT_TRUE(Clickable("btnNextSkin"));
    EXPECT_TRUE(Clickable("btnPrevSkin"));
}

TEST_F(CustomizeScreenTest, BackReturnsToTheCatalog) {
    OpenCustomize("corvo");
    Tap("btnBack");
    // Closing the panel uncovers the catalog that was open beneath it; no state change is
    // involved.
    EXPECT_FALSE(Shown("UICustomizePanel"));
    EXPECT_TRUE(Shown("UICatalogPanel"));
    EXPECT_EQ(Current(), State::Catalog);
}

} // namespace
