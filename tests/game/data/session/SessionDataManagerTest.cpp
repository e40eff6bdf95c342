/*
 * Checks what the session manager answers and what it leaves in the preferences. Most tests call a
 * getter or setter on the manager and then read the same preferences directly by key, so the key
 * names and the stored form are pinned along with the answer. Each test gets a newly built
 * fixture, so a key is absent until that test, or a getter that stores its default, writes it.
 * Only the extra life test needs a catalog and a team loaded first; the price tests just change
 * the purchase settings in the session.
 */
#include "game/data/rules/PriceRules.h"

#include "tests/game/data/session/SessionFixture.h"

#include <climits>
#include <cmath>

using namespace testing_session;

namespace {

TEST_F(SessionTest, SwitchesNeverStoredReadAsOnAndAreStoredSo) {
    struct Case {
        const char* key;
        // A pointer to member lets one loop run the same checks on every switch.
        bool (Halvane::SessionDataManager::*read)();
    };
    const Case cases[] = {
        {"IsMusicVolumeOn", &Halvane::SessionDataManager::IsMusicVolumeOn},
        {"IsSoundEffectsVolumeOn", &Halvane::SessionDataManager::IsSoundEffectsVolumeOn},
        {"HasToShowHomeTutorial", &Halvane::SessionDataManager::HasToShowHomeTutorial},
        {"HasToShowGameTutorial", &Halvane::SessionDataManager::HasToShowGameTutorial},
        {"HasToShowEndlessTutorial", &Halvane::SessionDataManager::HasToShowEndlessTutorial},
        {"HasToShowCatalogTutorial", &Halvane::SessionDataManager::HasToShowCatalogTutorial},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE((manager.*c.read)()) << c.key;
        // The read itself has written the default, as the text "True". The next two lines store
        // false under the same key and show that the default does not override a stored choice.
        EXPECT_EQ(prefs.GetString(c.key), "True") << c.key;
        prefs.SetBool(c.key, false);
        EXPECT_FALSE((manager.*c.read)()) << c.key;
    }
    // The loop left every key false, so the music switch can only read on because its setter wrote
    // it.
    manager.SetIsMusicVolumeOn(true);
    manager.SetHasToShowCatalogTutorial(false);
    EXPECT_TRUE(manager.IsMusicVolumeOn());
    EXPECT_FALSE(manager.HasToShowCatalogTutorial());
}

TEST_F(SessionTest, GameTimeScaleStaysBetweenOneAndFour) {
    struct Case {
        const char* name;
        std::optional<float> stored;
        float answered;
    };
    // A stored value out of range goes back to 1 and is not clamped to the nearest limit: 4.5
    // answers 1, while 4 itself is allowed. NaN needs its own case because every ordered
    // comparison with it is false, so a test for "below 1 or above 4" would let it pass.
    const Case cases[] = {{"absent", std::nullopt, 1.0f}, {"below", 0.5f, 1.0f}, {"above", 4.5f, 1.0f},
                          {"not a number", NAN, 1.0f},    {"two", 2.0f, 2.0f},   {"four", 4.0f, 4.0f}};
    for (const auto& c : cases) {
        // Each read stores its answer, so without this the "absent" case could only be true for
        // the first row.
        prefs.DeleteKey("GameTimeScale");
        if (c.stored) {
            prefs.SetFloat("GameTimeScale", *c.stored);
        }
        EXPECT_EQ(manager.GetGameTimeScale(), c.answered) << c.name;
        EXPECT_EQ(prefs.GetFloat("GameTimeScale"), c.answered) << c.name << ": the answer is what is stored";
    }
    // The last case left 4 in the store, and it must still be there after both calls. Zero is
    // therefore not raised to 1, which would leave 1 here.
    manager.SetGameTimeScale(8.0f);
    manager.SetGameTimeScale(0.0f);
    EXPECT_EQ(prefs.GetFloat("GameTimeScale"), 4.0f);
    manager.SetGameTimeScale(2.0f);
    EXPECT_EQ(prefs.GetFloat("GameTimeScale"), 2.0f);
}

TEST_F(SessionTest, BestScoreOnlyRises) {
    manager.SetBestScore(0.0f);
    // A first score of zero has to be stored too; HasKey tells a stored zero from a missing key.
    EXPECT_TRUE(prefs.HasKey("GameBestScore"));
    EXPECT_EQ(prefs.GetFloat("GameBestScore"), 0.0f);
    manager.SetBestScore(120.0f);
    // 80 is below the stored 120, so this call must leave the record alone.
    manager.SetBestScore(80.0f);
    EXPECT_EQ(prefs.GetFloat("GameBestScore"), 120.0f);
}

TEST_F(SessionTest, GameStartedCountNeverGoesBelowZeroOrOverflows) {
    manager.DecreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), 0) << "from absent";
    manager.DecreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), 0);
    prefs.DeleteKey("GameStarted");
    manager.IncreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), 1) << "from absent";
    manager.IncreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), 2);
    // A negative count is treated as zero before adding: -7 becomes 1, not -6.
    prefs.SetInt("GameStarted", -7);
    manager.IncreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), 1);
    // Adding one to INT_MAX is undefined behaviour for a signed int, so the count has to stop
    // there.
    prefs.SetInt("GameStarted", INT_MAX);
    manager.IncreaseGameStartedCount();
    EXPECT_EQ(prefs.GetInt("GameStarted"), INT_MAX);
}

TEST_F(SessionTest, FirstTimeGameWonHasAStateForNeverStored) {
    EXPECT_TRUE(manager.GetIsFirstTimeGameWonNotInitialized());
    // Never stored and stored false both read as false here; only the "not initialized" getter
    // tells them apart.
    EXPECT_FALSE(manager.GetIsFirstTimeGameWon());
    manager.SetIsFirstTimeGameWon(false);
    EXPECT_FALSE(manager.GetIsFirstTimeGameWonNotInitialized());
    manager.SetIsFirstTimeGameWon(true);
    EXPECT_TRUE(manager.GetIsFirstTimeGameWon());
}

TEST_F(SessionTest, SelectedSkinDefaultsToTheHeroItselfAndIsStored) {
    EXPECT_EQ(manager.GetSelectedSkinId("corvo"), "corvo");
    EXPECT_EQ(prefs.GetString("Skin_corvo"), "corvo");
    // A skin of blanks counts as no choice, so the hero's own id is answered again.
    prefs.SetString("Skin_lupa", "  ");
    EXPECT_EQ(manager.GetSelectedSkinId("lupa"), "lupa");
    manager.SetSelectedSkinId("corvo", "corvo_xmas");
    EXPECT_EQ(manager.GetSelectedSkinId("corvo"), "corvo_xmas");
    // Unlike a skin, a portrait has no default to fall back on: until one is chosen the answer is
    // empty.
    EXPECT_EQ(manager.GetSelectedPortraitId(), "");
    manager.SetSelectedPortraitId("lupa");
    EXPECT_EQ(prefs.GetString("EquippedPortrait"), "lupa");
}

TEST_F(SessionTest, LevelsUpPriceSumsTheSingleLevelPrices) {
    session.PurchaseSettings.BasePriceCoinsPerLevelUp = 100;
    session.PurchaseSettings.MultiplierCoinsPerLevelUp = 1.2f;
    const auto& prices = session.PurchaseSettings;
    // Three levels from level 5 are charged at the prices of levels 5, 6 and 7; the level reached,
    // 8, is not paid for.
    EXPECT_EQ(manager.GetLevelsUpPrice(5, 3),
              prices.GetLevelUpPrice(5) + prices.GetLevelUpPrice(6) + prices.GetLevelUpPrice(7));
    // Rules out the equality above holding merely because every price is zero.
    EXPECT_GT(manager.GetLevelsUpPrice(5, 3), 0);
    EXPECT_EQ(manager.GetLevelsUpPrice(5, 0), 0);
    EXPECT_EQ(manager.GetLevelsUpPrice(5, -2), 0);

    // Prices that add up past 32 bits are what the server charges: the largest price, not a
    // wrapped negative one.
    session.PurchaseSettings.BasePriceCoinsPerLevelUp = 2000000000;
    // A multiplier of 1 keeps each level at 2,000,000,000, so three levels add up to
    // 6,000,000,000, well past the 2,147,483,647 that fits.
    session.PurchaseSettings.MultiplierCoinsPerLevelUp = 1.0f;
    EXPECT_EQ(manager.GetLevelsUpPrice(1, 3), INT32_MAX);
    EXPECT_EQ(manager.GetLevelsUpPrice(1, 3), PriceRules::GetLevelsUpPrice(1, 3, 1.0f, 2000000000));
}

TEST_F(SessionTest, MappingToABenchRecordSharesStatsAndSettings) {
    EXPECT_FALSE(Halvane::SessionDataManager::MapCatalogHeroElementToTeamHeroElement(nullptr));
    CatalogHeroElement hero;
    hero.Id = "corvo";
    hero.Name = "Corvo";
    const auto member = Halvane::SessionDataManager::MapCatalogHeroElementToTeamHeroElement(&hero);
    ASSERT_TRUE(member);
    // Stats and Settings are reached through pointers, so equality here means the same object and
    // not just equal numbers: a change made through one record shows in the other.
    EXPECT_EQ(member->Stats, hero.Stats);
    EXPECT_EQ(member->Settings, hero.Settings);
    EXPECT_EQ(member->TeamIndex, "NotAssigned");
}

TEST_F(SessionTest, AnExtraLifeGivesTwoLivesOncePerMatch) {
    LoadCatalogAndTeam(CatalogAnswer(
        {HeroItem("a", "Common"), HeroItem("b", "Common"), HeroItem("c", "Common"), HeroItem("d", "Common")},
        {Bought("a"), Bought("b"), Bought("c"), Bought("d")}));
    // The order matters: the team comes from the loaded catalog, and the match is reset once the
    // team is in place.
    manager.InitPlayerTeam(manager.GetTeamMembers());
    manager.ResetCurrentMatch();
    EXPECT_EQ(manager.GetPlayerTeamRemainingLives(), 5);
    ASSERT_TRUE(manager.CanUseExtraLife());
    manager.UseExtraLife();
    // The extra life sets the lives to two; it does not add two, which would give 7 here.
    EXPECT_EQ(manager.GetPlayerTeamRemainingLives(), 2);
    EXPECT_FALSE(manager.CanUseExtraLife());
}

} // namespace
