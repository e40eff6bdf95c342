/*
 * Drives the home screen and the top menu strip inside the whole game scene, by taps, state
 * changes and counted frames. Each test first sets the session's flags, currencies or texts, then
 * opens home, because the screen reads them as it opens. What follows is read from the current
 * state, the labels, the session and the fake music player. Several tests depend on frame counts,
 * since the tutorial and the rating prompt come only after home has been shown for a while.
 */
#include "HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/visual/VisualAssetPaths.h"

#include <cstdlib>
#include <vector>

namespace {

// One row of the table below: the button to tap and the state the scene must be in right after.
struct ButtonCase {
    const char* path;
    GameSpecificGameSceneFSMState state;
};

TEST_F(HomeSceneTest, EveryButtonLeadsToItsState) {
    using S = GameSpecificGameSceneFSMState;
    const std::vector<ButtonCase> cases = {
        {"UIHomePanel/Content/btnLevelSelection", S::LevelSelection},
        {"UIHomePanel/Content/btnDailyLoginRewards", S::DailyRewards},
        {"UIHomePanel/Content/btnDailyQuests", S::DailyQuests},
        {"UIHomePanel/Content/btnWheelRewards", S::WheelRewards},
        {"UIHomePanel/Content/btnShop", S::Shop},
        {"UIHomePanel/Content/btnCatalog", S::Catalog},
        {"UIHomePanel/Content/btnTeam", S::Team},
        {"UIHomePanel/Content/btnLeaderboard", S::Leaderboard},
        {"UIHomePanel/Content/btnLeaderboardReward", S::LeaderboardReward},
        {"UITopMenuPanel/panel/bntAddCoins", S::Shop},
        {"UITopMenuPanel/panel/bntAddGems", S::Shop},
        {"UITopMenuPanel/panel/btnPortraitSelection", S::PortraitSelection},
        {"UITopMenuPanel/panel/btnSettings", S::Settings},
    };
    OpenHome();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.path);
        Tap(c.path);
        EXPECT_EQ(Current(), c.state);
        Enter(State::Home);
        Frame();
        // The next row taps from home again, so a failed return ends the test here instead of
        // making every later row fail for the wrong reason.
        ASSERT_EQ(Current(), State::Home);
    }
}

TEST_F(HomeSceneTest, EndlessBattleStoresTheGameTypeAndStartsTheMatch) {
    OpenHome();
    Tap("btnEndlessBattle");
    EXPECT_EQ(Current(), State::Game);
    EXPECT_EQ(session().GetGameType(), CustomEnums::GameType::Endless);
}

// Setting up a panel twice must replace its handlers, not add to them: a count of 2 would run one
// tap's action twice. Both ways of repeating it are tried, the strip when loading runs again and
// home while it is already open.
TEST_F(HomeSceneTest, ButtonsKeepOneHandlerAcrossVisitsAndTheTestSuiteStaysHidden) {
    OpenHome();
    Enter(State::Shop);
    Frame();
    scene.panels->TopMenuPanel->InitPanel(scene.hub, scene.panelsManager); // loading again
    Enter(State::Home);
    Frame();
    scene.panels->HomePanel->InitPanel(scene.hub, scene.panelsManager); // opened again in place
    const auto& home = scene.panels->HomePanel->Fields;
    for (engine::Button* button : {home.BtnLevelSelection, home.BtnShop, home.BtnTestAdsSuite}) {
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    EXPECT_FALSE(home.BtnTestAdsSuite->object()->activeSelf());
    const auto& strip = scene.panels->TopMenuPanel->Fields;
    for (engine::Button* button : {strip.BtnCoins, strip.BtnGems, strip.BtnPortraitSelection, strip.BtnSettings}) {
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    Enter(State::Shop);
    Frame();
    EXPECT_EQ(home.BtnShop->onClick.listenerCount(), 0u) << "home's handlers live only while it is shown";
}

TEST_F(HomeSceneTest, ButtonLabelsComeFromTheHomeTexts) {
    // The texts go in before home opens, because the labels are filled then. Team is left out on
    // purpose for the last check. The table is global, and the fixture's TearDown resets it.
    Global::InstallApplicationStrings({{"Home", {{"StoryModeBattle", "Story"}, {"Shop", "Shop"}}}});
    OpenHome();
    EXPECT_EQ(TextOf("btnLevelSelection/lblLevelSelection"), "Story");
    EXPECT_EQ(TextOf("btnShop/lblShop"), "Shop");
    EXPECT_EQ(TextOf("btnTeam/lblTeam"), "") << "a text the backend left out reads as empty";
}

// A device locale with the grouped coins and the caption that the strip must show under it.
struct CurrencyCase {
    const char* locale;
    const char* coins;
    const char* playerCaption;
};

TEST_F(HomeSceneTest, TopMenuShowsTheSessionsCurrenciesGroupedAndItsCaptionInTheDevicesLanguage) {
    const char* saved = std::getenv("LC_ALL");
    // The value is copied now because setenv may invalidate the text getenv points to. Afterwards
    // the pointer only tells whether the variable was set at all.
    const std::string restore = saved != nullptr ? saved : "";
    session().AddCoins(1234567);
    session().AddGems(50);
    for (const CurrencyCase& c : {CurrencyCase{"it_IT.UTF-8", "1.234.567", "Giocatore"},
                                  CurrencyCase{"en_US.UTF-8", "1,234,567", "Player"}}) {
        setenv("LC_ALL", c.locale, 1);
        // Opening home again sets up the strip once more, so its labels are written under the
        // locale just chosen. The coins were added once, before the loop, so both rows show the
        // same amount.
        OpenHome();
        EXPECT_EQ(TextOf("UITopMenuPanel/panel/lblCoins"), c.coins) << c.locale;
        EXPECT_EQ(TextOf("UITopMenuPanel/panel/lblGems"), "50");
        EXPECT_EQ(TextOf("UITopMenuPanel/panel/lblPlayerName"), c.playerCaption);
    }
    // Leaves 1234567 - 1234567 + 99 = 99 coins, too few for a separator. The label follows through
    // UpdateUserCurrencies alone, without opening the screen again.
    session().AddCoins(-1234567 + 99);
    GameManager::_topMenu->UpdateUserCurrencies();
    EXPECT_EQ(TextOf("lblCoins"), "99");
    // The environment belongs to the whole process, so later tests would inherit the last locale.
    // A variable that was not set is removed, since an empty one is not the same as none.
    if (saved != nullptr) {
        setenv("LC_ALL", restore.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST_F(HomeSceneTest, TopMenuShowsTheEquippedPortrait) {
    if (!VisualAssetPaths::Resolve("twemoji/1f426")) {
        GTEST_SKIP() << "the art package is not installed (scripts/setup)";
    }
    session().SetSelectedPortraitId("corvo");
    OpenHome();
    auto* portrait = world.FindUnique("playerPortrait/ImgPortrait")->GetComponent<engine::Image>();
    EXPECT_FALSE(portrait->sprite.Empty());
    EXPECT_FALSE(world.FindUnique("playerPortrait/ImgLocked", false)->activeSelf());
    EXPECT_FALSE(world.FindUnique("playerPortrait/ImgOwned", false)->activeSelf());

    // An id without a picture must clear the sprite of the portrait before it, while the image
    // object itself stays active.
    session().SetSelectedPortraitId("no-such-portrait");
    GameManager::_topMenu->SetProfileInfo();
    EXPECT_TRUE(portrait->sprite.Empty()) << "no picture, and no stale one";
    EXPECT_TRUE(portrait->object()->activeSelf());
}

TEST_F(HomeSceneTest, BackKeyOnHomeQuits) {
    OpenHome();
    // The flag is global and reset in SetUp; this check shows that opening home did not set it, so
    // the back key did.
    EXPECT_FALSE(engine::Application::quitRequested());
    PressBackKey();
    EXPECT_TRUE(engine::Application::quitRequested());
}

// Both the tutorial and the rating prompt are due here, and the order is what counts: tutorial
// first, then home with its music, then the prompt. The tutorial's flag is cleared once it shows,
// while the win's flag must survive until home comes back.
TEST_F(HomeSceneTest, FirstStartShowsTheTutorialBeforeMusicAndThePromptThenHomeCarriesOn) {
    session().SetIsFirstTimeGameWon(true);
    OpenHome(/*tutorialSeen=*/false);
    Frames(80);
    ASSERT_EQ(Current(), State::Tutorial);
    EXPECT_FALSE(session().HasToShowHomeTutorial());
    EXPECT_TRUE(music.started.empty()) << "no music in the pass that hands over to the tutorial";
    EXPECT_TRUE(session().GetIsFirstTimeGameWon()) << "the prompt waits for the next home screen";

    GameManager::_tutorial->FinishTutorial();
    Frame();
    EXPECT_EQ(Current(), State::Home);
    EXPECT_EQ(music.started, std::vector<std::string>{"main.ogg"});
    Frames(40);
    EXPECT_EQ(Current(), State::RateThisApp);
}

TEST_F(HomeSceneTest, RatePromptComesHalfASecondAfterTheFirstWinOnlyOnce) {
    session().SetIsFirstTimeGameWon(true);
    OpenHome();
    // OpenHome runs one frame itself, so this makes 26, still short of the half second. Ten more
    // make 36, which is past it.
    Frames(25);
    EXPECT_EQ(Current(), State::Home);
    Frames(10);
    EXPECT_EQ(Current(), State::RateThisApp);
    EXPECT_FALSE(session().GetIsFirstTimeGameWon());
    // The win's flag is now cleared, so a second visit, longer than the first wait, must bring no
    // prompt.
    Enter(State::Home);
    Frames(60);
    EXPECT_EQ(Current(), State::Home);
}

// Each pass has just one of the two pending, the tutorial first and then the prompt. The 90 frames
// in the shop outlast the wait, so a timer left running by home would show up as a change of state
// or a cleared flag.
TEST_F(HomeSceneTest, LeavingHomeWithinTheHalfSecondKeepsTheTutorialAndThePromptForLater) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "rate prompt");
        session().SetHasToShowHomeTutorial(tutorial);
        session().SetIsFirstTimeGameWon(!tutorial);
        // These are OpenHome's steps without its default of marking the tutorial as seen, which
        // would undo the flag set above.
        scene.panels->TopMenuPanel->InitPanel(scene.hub, scene.panelsManager);
        Enter(State::Home);
        Frames(10);
        Enter(State::Shop);
        Frames(90);
        EXPECT_EQ(Current(), State::Shop);
        EXPECT_EQ(session().HasToShowHomeTutorial(), tutorial);
        EXPECT_EQ(session().GetIsFirstTimeGameWon(), !tutorial);
    }
}

TEST_F(HomeSceneTest, MusicStartsWithHomeAndPlaysOnAcrossScreens) {
    OpenHome();
    EXPECT_EQ(music.started, std::vector<std::string>{"main.ogg"});
    EXPECT_TRUE(music.loop);
    Tap("btnShop");
    Enter(State::Home);
    Frame();
    // The player records every start, so a single entry after the trip to the shop and back proves
    // that the music was left alone.
    EXPECT_EQ(music.started.size(), 1u) << "never restarted";
    EXPECT_TRUE(music.playing);
}

TEST_F(HomeSceneTest, MusicSwitchedOffStaysSilentOnHome) {
    // Switched off before home opens, since opening home is what starts the music.
    session().SetIsMusicVolumeOn(false);
    OpenHome();
    EXPECT_TRUE(music.started.empty());
}

} // namespace
