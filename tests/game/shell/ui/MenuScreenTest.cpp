/*
 * Holds every menu screen to the same rules through one table: which panels show, how Back leaves,
 * what language the captions use, how many handlers stay, when music starts and how the error box
 * blocks the top menu. The table tests enter a state, run a frame so the screen is up, check it,
 * and are back on Home before the next row. The tests after them open a panel inside the catalog
 * and drive a small controller of their own, to check late answers, the counted loading overlay
 * and the retry box. The device language and the overlay are shared state, so tests that change
 * them put them back.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/audio/AudioManager.h"
#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/screens/shop/ShopManager.h"
#include "game/screens/shop/UIShopPanel.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/ui/MenuScreenManager.h"
#include "game/shell/ui/MenuScreenPanel.h"
#include "game/shell/ui/ViewBuilder.h"
#include "tests/game/screens/home/HomeSceneFixture.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using S = GameSpecificGameSceneFSMState;
using Loader = GameManager::CommonMethods::Loader;

// One menu screen and what the tests expect of it.
struct MenuCase {
    S state;
    std::string panel;
    std::string backButton; // path from the panel
    // True for a full screen, which replaces Home under the top menu; false for a dialog, which
    // leaves Home showing.
    bool underTopMenu;
    // Whether entering the screen starts music that was stopped. It does not follow from
    // underTopMenu: the leaderboard reward is a dialog and still starts it.
    bool startsMusic;
    std::string italianBackCaption;
};

const std::vector<MenuCase> MENU_SCREENS = {
    {S::Catalog, "UICatalogPanel", "Content/btnBack", true, true, "Indietro"},
    {S::Shop, "UIShopPanel", "Content/btnBack", true, true, "Indietro"},
    {S::Team, "UITeamPanel", "Content/btnBack", true, true, "Indietro"},
    {S::Leaderboard, "UILeaderboardPanel", "Content/btnBack", true, true, "Indietro"},
    {S::PortraitSelection, "UIPortraitSelectionPanel", "Content/btnBack", true, true, "Indietro"},
    {S::LeaderboardReward, "UILeaderboardRewardPanel", "modalArea/Content/btnClose", false, true, "Chiudi"},
    {S::DailyRewards, "UIDailyRewardsPanel", "modalArea/box/btnClose", false, false, "X"},
    {S::DailyQuests, "UIDailyQuestsPanel", "modalArea/box/btnClose", false, false, "X"},
    {S::WheelRewards, "UIWheelRewardsPanel", "modalArea/Content/btnClose", false, false, "Chiudi"},
};

// The device's language for one test: the game reads it from the locale's variables.
class DeviceLanguage {
public:
    // Create it before entering the screen under test, as captions follow the locale at that time.
    // The old value is copied because setenv may invalidate the pointer from getenv.
    explicit DeviceLanguage(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) {
            saved = old;
        }
        ::setenv("LC_ALL", locale, 1);
    }
    // Runs however the test ends, including the early return of a failed ASSERT, so the locale
    // does not leak into later tests.
    ~DeviceLanguage() {
        if (saved) {
            ::setenv("LC_ALL", saved->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    // A copy would restore the variable a second time, possibly in the middle of a test that still
    // needs its language.
    DeviceLanguage(const DeviceLanguage&) = delete;
    DeviceLanguage& operator=(const DeviceLanguage&) = delete;

private:
    // Empty when the variable was not set at all, which is restored differently from a variable
    // set to an empty text.
    std::optional<std::string> saved;
};

class MenuScreenTest : public HomeSceneTest {
protected:
    // The order matters: the session is used only after the base has set up, and the catalog
    // tutorial is off before Home opens.
    void SetUp() override {
        HomeSceneTest::SetUp();
        session().SetHasToShowCatalogTutorial(false);
        OpenHome();
    }
    engine::Button* ButtonAt(const std::string& path) {
        engine::Object* object = world.FindUnique(path);
        return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    }
    std::string CaptionOf(const std::string& buttonPath) {
        engine::Label* caption = ViewBuilder::CaptionOf(ButtonAt(buttonPath));
        // Returns a text instead of failing, so that a comparison prints the path of the button
        // that has no caption.
        return caption != nullptr ? caption->text : "<no caption on " + buttonPath + ">";
    }
    // A solid picture across the whole width of the screen, on the panel or just inside it, under
    // the screen's own widgets.
    bool HasOpaqueSheet(const std::string& panel) {
        engine::Object* root = world.FindUnique(panel);
        // With no such panel the list holds a single null: the first loop does not run, the second
        // skips the null, and the answer is false.
        std::vector<engine::Object*> candidates = {root};
        for (std::size_t i = 0; root != nullptr && i < root->childCount(); ++i) {
            candidates.push_back(root->GetChild(i));
        }
        for (engine::Object* object : candidates) {
            auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
            // Alpha must be exactly 0xFF, as anything lower lets the logo shine through, and a
            // disabled image draws nothing.
            if (image != nullptr && image->enabled() && image->color.a == 0xFF &&
                engine::SizeOf(object).x >= engine::CANVAS_WIDTH) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MenuScreenTest, EveryMenuScreenShowsWithItsTopMenuAndItsBackButtonAndKeyGoHome) {
    for (const MenuCase& c : MENU_SCREENS) {
        SCOPED_TRACE(c.panel);
        Enter(c.state);
        Frame();
        const std::set<std::string> shown = ShownPanels();
        EXPECT_TRUE(shown.contains(c.panel));
        EXPECT_TRUE(shown.contains("UITopMenuPanel"));
        // A full screen shows nothing else; a dialog lies over the home screen.
        EXPECT_EQ(shown.size(), c.underTopMenu ? 2u : 3u);
        Tap(c.panel + "/" + c.backButton);
        EXPECT_EQ(Current(), S::Home);

        // Entered a second time because the tap above already left the screen; the key has to work
        // on its own.
        Enter(c.state);
        Frame();
        PressBackKey();
        EXPECT_EQ(Current(), S::Home);
        EXPECT_FALSE(ShownPanels().contains(c.panel));
    }
    // Nine screens were left by the back key, and none of those presses may also count as a wish
    // to quit the game.
    EXPECT_FALSE(engine::Application::quitRequested());
}

// The home screen's logo lies among the backgrounds; a full screen over it must not let it show
// through as a ghost title.
TEST_F(MenuScreenTest, AFullScreenHidesTheHomeLogoOrCoversItWithASolidSheet) {
    for (const MenuCase& c : MENU_SCREENS) {
        // Dialogs are meant to lie over the home screen, so the logo may show behind them.
        if (!c.underTopMenu) {
            continue;
        }
        SCOPED_TRACE(c.panel);
        Enter(S::Home);
        Frame();
        // Makes sure the logo was there to begin with; otherwise its absence below would prove
        // nothing.
        ASSERT_TRUE(ShownBackgrounds().contains("Logo"));
        Enter(c.state);
        Frame();
        // Either way is enough: the logo is switched off, or the panel has a solid sheet in front
        // of it.
        EXPECT_TRUE(!ShownBackgrounds().contains("Logo") || HasOpaqueSheet(c.panel));
    }
}

// The looks name their back captions in English; an Italian player reads every one in Italian,
// and so the screen's error box.
TEST_F(MenuScreenTest, TheBackButtonsAndTheErrorBoxSpeakTheDevicesLanguage) {
    // Home is already open by now, so the screens must take up the language when they are entered,
    // not when the game starts.
    const DeviceLanguage italian("it_IT.UTF-8");
    for (const MenuCase& c : MENU_SCREENS) {
        SCOPED_TRACE(c.panel);
        Enter(c.state);
        Frame();
        EXPECT_EQ(CaptionOf(c.panel + "/" + c.backButton), c.italianBackCaption);
        Enter(S::Home);
        Frame();
    }
    Enter(S::Catalog);
    Frame();
    // The customize panel is opened directly over the catalog, without a state of its own, so it
    // cannot be a row in the table.
    scene.panels->CustomizePanel->InitPanel(scene.hub, scene.panelsManager);
    Frame();
    EXPECT_EQ(CaptionOf("UICustomizePanel/Content/btnBack"), "Indietro");

    Enter(S::Shop);
    Frame();
    ErrorRetryModal* box = scene.panels->ShopPanel->ErrorModal();
    // No message and no callbacks: only the captions of the two buttons matter here.
    box->Show("", {}, {});
    EXPECT_EQ(DialogWidgets::CaptionOf(box->BtnRetry)->text, "Riprova");
    EXPECT_EQ(DialogWidgets::CaptionOf(box->BtnCloseError)->text, "Chiudi");
    box->Hide();
}

TEST_F(MenuScreenTest, OpeningAgainInPlaceLeavesOneHandlerPerButton) {
    for (const MenuCase& c : MENU_SCREENS) {
        SCOPED_TRACE(c.panel);
        Enter(c.state);
        Frame();
        // The pointer is kept beyond the visit, so the check after returning Home looks at the
        // very same button.
        engine::Button* back = ButtonAt(c.panel + "/" + c.backButton);
        ASSERT_NE(back, nullptr);
        // The screen rebuilt in place, as the catalog is after the customize panel closes.
        auto* view = world.FindUnique(c.panel)->GetComponent<MenuScreenPanel>();
        // With the opening by Enter this makes three initialisations. Handlers added without
        // removing the old ones would count 3 instead of 1.
        view->InitPanel(scene.hub, scene.panelsManager);
        view->InitPanel(scene.hub, scene.panelsManager);
        EXPECT_EQ(back->onClick.listenerCount(), 1u);
        Enter(S::Home);
        Frame();
        EXPECT_EQ(back->onClick.listenerCount(), 0u) << "left: no handler stays";
    }
}

TEST_F(MenuScreenTest, TheScreensThatPlayMusicStartItAgainAfterTheSwitchWasTurnedOffAndOn) {
    for (const MenuCase& c : MENU_SCREENS) {
        SCOPED_TRACE(c.panel);
        // What the settings screen does when music goes off and on again: silence until a
        // screen that plays music opens.
        GameManager::_audioManager->StopMusic();
        // Confirms the silence first, since the row before may have started the music again.
        ASSERT_FALSE(music.playing);
        Enter(c.state);
        Frame();
        EXPECT_EQ(music.playing, c.startsMusic);
        Enter(S::Home);
        Frame();
    }
}

// The box waits for Retry or Close: the top menu's shop buttons must not lead away from under it,
// on a full screen (drawn below the strip) as on a dialog, and they work again once it is gone.
TEST_F(MenuScreenTest, TheErrorBoxKeepsTheTopMenuFromTakingTaps) {
    for (const MenuCase& c : MENU_SCREENS) {
        SCOPED_TRACE(c.panel);
        Enter(c.state);
        Frame();
        ErrorRetryModal* box = world.FindUnique(c.panel)->GetComponent<MenuScreenPanel>()->ErrorModal();
        box->Show("", {}, {});
        Frame();
        // If a tap got through, the coins button would open the shop. On the shop's own row the
        // state could not tell, so the box is checked as well.
        for (const char* plus : {"bntAddCoins", "bntAddGems"}) {
            Tap(plus);
            EXPECT_EQ(Current(), c.state) << plus;
            EXPECT_TRUE(box->IsShown()) << plus;
        }
        // The full path picks the close button of this panel's own box.
        Tap(c.panel + "/modalError/modalArea/box/btnCloseError");
        ASSERT_FALSE(box->IsShown());
        // From Home the same button must lead to the shop, which shows that the block on the top
        // menu ended with the box.
        Enter(S::Home);
        Frame();
        Tap("bntAddCoins");
        EXPECT_EQ(Current(), S::Shop) << "the strip takes taps again once the box is gone";
        Enter(S::Home);
        Frame();
    }
}

TEST_F(MenuScreenTest, APanelInsideItsScreenClosesItselfOnly) {
    Enter(S::Catalog);
    Frame();
    scene.panels->CustomizePanel->InitPanel(scene.hub, scene.panelsManager);
    Frame();
    ASSERT_TRUE(ShownPanels().contains("UICustomizePanel"));
    // The catalog has a Content/btnBack too, so the path names the panel that should close. The
    // state stays Catalog throughout.
    Tap("UICustomizePanel/Content/btnBack");
    EXPECT_EQ(Current(), S::Catalog);
    EXPECT_FALSE(ShownPanels().contains("UICustomizePanel"));
    EXPECT_TRUE(ShownPanels().contains("UICatalogPanel"));
}

// A controller as a screen would write it, over the shop's view, with the kit's protected parts
// in reach.
class ProbeManager : public MenuScreenManager {
public:
    using MenuScreenManager::ForThisVisit;
    using MenuScreenManager::HideLoading;
    using MenuScreenManager::ShowError;
    using MenuScreenManager::ShowLoading;

protected:
    // Borrows the shop's view, so an error shown by the probe appears inside UIShopPanel.
    MenuScreenPanel* View() const override { return GameManager::_customPanels->ShopPanel; }
    void AttachEvents(bool) override {}
};

// Adds the probe controller and a look at the overlay to the menu screen setup.
class MenuScreenVisitTest : public MenuScreenTest {
protected:
    bool OverlayShown() { return ShownPanels().contains("UILoadingPanel"); }
    // Each call creates a new object, so two probes act as the controllers of two separate
    // screens.
    ProbeManager* Probe() { return world.CreateObject("Probe")->AddComponent<ProbeManager>(); }
};

TEST_F(MenuScreenVisitTest, AnAnswerForAScreenThatWasLeftIsDroppedAndLetsGoOfItsOverlay) {
    ProbeManager* first = Probe();
    ProbeManager* second = Probe();
    int applied = 0;
    first->Init();
    first->ShowLoading();
    // Wraps the callback for the visit that Init began. When the visit is over, calling the
    // wrapper runs nothing of the body, neither HideLoading nor the sum.
    std::function<void(int)> lateAnswer = first->ForThisVisit([&](int coins) {
        first->HideLoading();
        applied += coins;
    });
    ASSERT_TRUE(OverlayShown());
    // Left before the answer came; the next screen waits for an answer of its own.
    first->Dispose();
    // Leaving gives up the overlay this visit held, because its answer will no longer do so.
    EXPECT_FALSE(OverlayShown());
    second->Init();
    second->ShowLoading();
    lateAnswer(50);
    // Reopening begins a new visit, and the wrapper still belongs to the old one. If it ran on
    // either call, applied would be 50 or 100.
    first->Init();
    lateAnswer(50);
    EXPECT_EQ(applied, 0) << "an answer of a visit that ended never applies, even after reopening";
    EXPECT_TRUE(OverlayShown()) << "the second screen's overlay stays up";
    // Only the second screen still holds the overlay, so its own hide is the one that takes it
    // down.
    second->HideLoading();
    EXPECT_FALSE(OverlayShown());
}

TEST_F(MenuScreenVisitTest, TheOverlayStaysUpUntilEveryShowIsMatched) {
    // Two shows and one hide leave one hold, so the overlay stays; the second hide brings the
    // count to 0 and removes it.
    Loader::ShowLoadingPanel();
    Loader::ShowLoadingPanel();
    Loader::HideLoadingPanel();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Loader::Holds(), 1);
    Loader::HideLoadingPanel();
    EXPECT_FALSE(OverlayShown());
    // Hides beyond the shows change nothing.
    Loader::HideLoadingPanel();
    // The surplus hide must leave the count at 0. Were it to fall to -1, this show would only
    // bring it back to 0 and the overlay would stay away.
    Loader::ShowLoadingPanel();
    EXPECT_TRUE(OverlayShown());
    Loader::HideLoadingPanel();
    EXPECT_FALSE(OverlayShown());
}

TEST_F(MenuScreenVisitTest, TheErrorBoxRetriesOrGoesHome) {
    // The box appears inside the shop's view, so that screen must be open for its buttons to take
    // taps.
    Enter(S::Shop);
    Frame();
    ProbeManager* probe = Probe();
    probe->Init();
    int retries = 0;
    probe->ShowError("The shop could not load.", [&] { ++retries; });
    Frame();
    ASSERT_NE(world.FindUnique("UIShopPanel/modalError"), nullptr);
    EXPECT_EQ(world.FindUnique("lblErrorMessage")->GetComponent<engine::Label>()->text,
              "The shop could not load.");
    // Retry hides the box, calls the callback once and stays on the shop.
    Tap("btnRetry");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(world.FindUnique("UIShopPanel/modalError"), nullptr) << "hidden once tapped";
    EXPECT_EQ(Current(), S::Shop);

    // Shown again with the counter at 1: Close must leave it there and go Home instead, so a retry
    // run by mistake would read 2.
    probe->ShowError("Again.", [&] { ++retries; });
    Frame();
    Tap("btnCloseError");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Current(), S::Home);
}

} // namespace
