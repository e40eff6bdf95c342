/*
 * Walks the whole game scene from its first frame through login and loading to home, and from
 * there into the other screens and back. States are changed either directly or by tapping buttons,
 * and after a frame the tests compare the active panels and backgrounds with the full expected
 * sets, so a panel left open fails as surely as a missing one. The last tests look beneath the
 * screens: button handlers must not pile up, and the hub must be wired before its controllers
 * exist and set up only once.
 */
#include "GameSceneFixture.h"

#include "engine/core/Log.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/login/LoginManager.h"
#include "game/shell/panels/CustomPanels.h"

#include <vector>

namespace {

using Names = std::set<std::string>;

TEST_F(GameSceneTest, FirstFrameEntersLoginWithOnlyTheLoginPanelAndTheSplash) {
    // Loading the scene enters no state by itself. The first frame does.
    EXPECT_EQ(Current(), State::None);
    Frame();
    EXPECT_EQ(Current(), State::Login);
    EXPECT_EQ(ShownPanels(), Names{"UILoginPanel"});
    EXPECT_EQ(ShownBackgrounds(), Names{"SplashBackground"});
}

TEST_F(GameSceneTest, GuestLoginLoadsThenOpensHomeUnderTheTopMenu) {
    Frame();
    Tap("UILoginPanel/loginArea/btnLoginAsGuest");
    // The fixture's backend answers within the call, so one tap is enough to be past the login and
    // into loading.
    EXPECT_EQ(Current(), State::Setup);
    EXPECT_EQ(ShownPanels(), Names{"UISetupPanel"});
    Frames(40);
    EXPECT_EQ(Current(), State::Home);
    EXPECT_EQ(ShownPanels(), (Names{"UIHomePanel", "UITopMenuPanel"}));
    EXPECT_EQ(ShownBackgrounds(), (Names{"GameBackground", "Logo"}));
    // Find is used here because the button is expected to be inactive, and FindUnique looks for
    // active objects only.
    EXPECT_FALSE(world.Find("Panels/UIHomePanel/Content/btnTestAdsSuite")->activeSelf());
}

// What must be on show in one state: the complete set of panels, not just the ones it adds.
struct ScreenCase {
    GameSpecificGameSceneFSMState state;
    std::set<std::string> panels;
    // Empty: the backgrounds stay as the home screen set them.
    std::set<std::string> backgrounds;
};

const std::set<std::string> HOME = {"UIHomePanel", "UITopMenuPanel"};
const std::set<std::string> HOME_BACKGROUNDS = {"GameBackground", "Logo"};

// Takes the base by value, so HOME itself stays as it is.
std::set<std::string> Plus(std::set<std::string> base, const std::string& added) {
    base.insert(added);
    return base;
}

TEST_F(GameSceneTest, EveryScreenStateOpensItsPanelsAndReturnsHome) {
    using S = GameSpecificGameSceneFSMState;
    // Two kinds of screen: some open over home and keep its panels, like the daily rewards, and
    // some replace it, like the shop, which keeps the top menu, or the level selection, which does
    // not.
    const std::vector<ScreenCase> cases = {
        {S::LevelSelection, {"UILevelSelectionPanel"}, {"GameBackground"}},
        {S::Game, {"UIGamePanel"}, {"GameBackground"}},
        {S::Settings, {"UITopMenuPanel", "UISettingsPanel"}, {}},
        {S::DailyRewards, Plus(HOME, "UIDailyRewardsPanel"), {"GameBackground"}},
        {S::WheelRewards, Plus(HOME, "UIWheelRewardsPanel"), {"GameBackground"}},
        {S::DailyQuests, Plus(HOME, "UIDailyQuestsPanel"), {}},
        {S::RateThisApp, Plus(HOME, "UIRateThisAppPanel"), {"GameBackground"}},
        {S::Tutorial, Plus(HOME, "UITutorialPanel"), {}},
        {S::Catalog, {"UITopMenuPanel", "UICatalogPanel"}, {}},
        {S::Leaderboard, {"UITopMenuPanel", "UILeaderboardPanel"}, {"GameBackground"}},
        {S::LeaderboardReward, Plus(HOME, "UILeaderboardRewardPanel"), {}},
        {S::Shop, {"UITopMenuPanel", "UIShopPanel"}, {"GameBackground"}},
        {S::Team, {"UITopMenuPanel", "UITeamPanel"}, {}},
        {S::PortraitSelection, {"UITopMenuPanel", "UIPortraitSelectionPanel"}, {}},
    };
    GoHome();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::string(GetStateName(c.state)));
        Enter(c.state);
        Frame();
        EXPECT_EQ(Current(), c.state);
        EXPECT_EQ(ShownPanels(), c.panels);
        // The daily quests have an empty set, so the game background and the logo must both still
        // be there. The shop names its own, so the logo must be gone.
        EXPECT_EQ(ShownBackgrounds(), c.backgrounds.empty() ? HOME_BACKGROUNDS : c.backgrounds);
        // Going home after each case gives the next one the same start, and shows that the screen
        // took its panels and backgrounds with it.
        Enter(State::Home);
        Frame();
        EXPECT_EQ(ShownPanels(), HOME);
        EXPECT_EQ(ShownBackgrounds(), HOME_BACKGROUNDS);
    }
}

// Each screen's own way back home, tapped like a player would. (The tutorial's button goes on
// paragraph by paragraph: tests/game/screens/tutorial.)
TEST_F(GameSceneTest, EveryScreenHasAButtonThatLeadsBackHome) {
    using S = GameSpecificGameSceneFSMState;
    // The paths start at the panel, because names like btnClose and btnBack occur on several of
    // them and a tap needs exactly one match.
    const std::vector<std::pair<S, std::string>> cases = {
        {S::LevelSelection, "UILevelSelectionPanel/stagesContainer/btnStageBack"},
        {S::Settings, "UISettingsPanel/modalArea/box/btnClose"},
        {S::DailyRewards, "UIDailyRewardsPanel/modalArea/box/btnClose"},
        {S::WheelRewards, "UIWheelRewardsPanel/modalArea/Content/btnClose"},
        {S::DailyQuests, "UIDailyQuestsPanel/modalArea/box/btnClose"},
        {S::RateThisApp, "UIRateThisAppPanel/modalArea/box/btnRateAppLater"},
        {S::Catalog, "UICatalogPanel/Content/btnBack"},
        {S::Leaderboard, "UILeaderboardPanel/Content/btnBack"},
        {S::LeaderboardReward, "UILeaderboardRewardPanel/modalArea/Content/btnClose"},
        {S::Shop, "UIShopPanel/Content/btnBack"},
        {S::Team, "UITeamPanel/Content/btnBack"},
        {S::PortraitSelection, "UIPortraitSelectionPanel/Content/btnBack"},
    };
    GoHome();
    for (const auto& [state, button] : cases) {
        SCOPED_TRACE(button);
        Enter(state);
        // The screen gets a frame to open before its button is looked up and pressed.
        Frame();
        Tap(button);
        EXPECT_EQ(Current(), State::Home);
    }
}

TEST_F(GameSceneTest, HomeAndTopMenuButtonsOpenTheirScreens) {
    using S = GameSpecificGameSceneFSMState;
    // Short names will do here, as each is unique among the active objects at home. The "bnt"
    // spelling is the name the objects have in the scene, so correcting it here alone would break
    // the lookup.
    const std::vector<std::pair<std::string, S>> cases = {
        {"btnLevelSelection", S::LevelSelection},
        {"btnEndlessBattle", S::Game},
        {"btnDailyLoginRewards", S::DailyRewards},
        {"btnDailyQuests", S::DailyQuests},
        {"btnWheelRewards", S::WheelRewards},
        {"btnShop", S::Shop},
        {"btnCatalog", S::Catalog},
        {"btnTeam", S::Team},
        {"btnLeaderboard", S::Leaderboard},
        {"btnLeaderboardReward", S::LeaderboardReward},
        {"bntAddCoins", S::Shop},
        {"bntAddGems", S::Shop},
        {"btnPortraitSelection", S::PortraitSelection},
        {"btnSettings", S::Settings},
    };
    GoHome();
    for (const auto& [button, state] : cases) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(Current(), state);
        // Returns directly and not by the screen's own button, so a fault there does not fail this
        // test.
        Enter(State::Home);
        Frame();
    }
}

TEST_F(GameSceneTest, ReopenedScreensKeepOneHandlerPerButton) {
    GoHome();
    // Home, the tutorial over it, and home again; then loading twice, which opens the top menu twice.
    Enter(State::Tutorial);
    Frame();
    Enter(State::Home);
    Frame();
    // The player has logged in before, so the login screen signs in again by itself.
    Enter(State::Login);
    // Long enough for the automatic login and the loading to end at home again.
    Frames(40);
    ASSERT_EQ(Current(), State::Home);
    const auto& home = scene.panels->HomePanel->Fields;
    const auto& top = scene.panels->TopMenuPanel->Fields;
    for (engine::Button* button :
         {home.BtnLevelSelection, home.BtnEndlessBattle, home.BtnDailyLoginRewards, home.BtnDailyQuests,
          home.BtnWheelRewards, home.BtnShop, home.BtnCatalog, home.BtnTeam, home.BtnLeaderboard,
          home.BtnLeaderboardReward, home.BtnTestAdsSuite, top.BtnCoins, top.BtnGems,
          top.BtnPortraitSelection, top.BtnSettings}) {
        // Two listeners would run the action twice for one tap, and none would leave the button
        // dead.
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    // Leaving a screen takes its handlers away, so a stale tap does nothing.
    Enter(State::Shop);
    Frame();
    EXPECT_EQ(home.BtnShop->onClick.listenerCount(), 0u);
}

TEST_F(GameSceneTest, LoadingOverlayGoesOverTheScreenAndAway) {
    GoHome();
    // The panel must show within the call, as no frame runs before the check.
    GameManager::CommonMethods::Loader::ShowLoadingPanel();
    EXPECT_EQ(ShownPanels(), Plus(HOME, "UILoadingPanel"));
    // It stops taps from reaching the screen beneath.
    Tap("btnShop");
    EXPECT_EQ(Current(), State::Home);
    GameManager::CommonMethods::Loader::HideLoadingPanel();
    EXPECT_EQ(ShownPanels(), HOME);
}

TEST(GameSceneWiring, TheHubCopiesTheFieldsTheSceneGaveItToItsStatics) {
    engine::World world;
    // Stand-ins: only their addresses travel.
    alignas(16) static char audio[1], board[1];
    bool controllersExistedWhenWired = true;
    GameScene::Load(world, [&](GameManager& hub) {
        // Looked at inside the wiring callback, the only moment that shows the order: the fields
        // are filled in first and the controllers made afterwards, so these can find their
        // services on the statics.
        controllersExistedWhenWired = GameManager::Login() != nullptr;
        hub.audioManager = reinterpret_cast<AudioManager*>(audio);
        hub.dotsBoardManager = reinterpret_cast<DotsBoardManager*>(board);
    });
    EXPECT_FALSE(controllersExistedWhenWired);
    EXPECT_EQ(GameManager::_audioManager, reinterpret_cast<AudioManager*>(audio));
    EXPECT_EQ(GameManager::_dotsBoardManager, reinterpret_cast<DotsBoardManager*>(board));
    // A field the callback left alone arrives as null, so no manager from an earlier scene stays
    // behind.
    EXPECT_EQ(GameManager::_sessionDataManager, nullptr);
    EXPECT_NE(GameManager::Login(), nullptr);
}

TEST_F(GameSceneTest, EveryControllerIsCreatedOnceOnTheHubInItsOrder) {
    engine::Object* hub = scene.hub->object();
    ASSERT_EQ(hub->componentCount(), 23u); // the hub, 21 controllers and the match's move hint
    // Positions count from 0 with the hub first, so the controllers take 1 to 21, from login to
    // the leaderboard reward. Adding or moving one shifts these numbers.
    EXPECT_EQ(hub->GetComponentAt(1), GameManager::Login());
    EXPECT_EQ(hub->GetComponentAt(4), GameManager::Menu());
    EXPECT_EQ(hub->GetComponentAt(21), GameManager::LeaderboardReward());
    // The capture has to be there before the second Init, whose message it must catch.
    engine::LogCapture log;
    // The scene has already set the hub up. A second call must add no components and only log that
    // it was ignored.
    GameManager::Init(scene.panels, GameManager::_gameState);
    EXPECT_EQ(hub->componentCount(), 23u);
    EXPECT_TRUE(log.Contains("ignored"));
}

} // namespace
