/*
 * Checks the rating prompt that comes up over the home screen after the first win. The opener of
 * the store page is replaced by one that notes each address in opened, so no page is really opened
 * and the visits can be counted. OpenPrompt brings the prompt up through the session flag and some
 * frames; the tests then tap or press back and read the state, the noted addresses and the
 * buttons' handlers.
 */
#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "game/screens/ratethisapp/RateThisAppManager.h"
#include "game/screens/ratethisapp/StorePageOpener.h"
#include "game/screens/ratethisapp/UIRateThisAppPanel.h"

#include <string>
#include <vector>

namespace {

class RateThisAppScreenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        // Returning true reports the page as opened.
        StorePageOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Global::InstallApplicationStrings({{"RateThisApp",
                                            {{"Title", "Enjoying it?"},
                                             {"RateAppDescription", "Rate us."},
                                             {"Back", "Later"},
                                             {"RateAppBtn", "Rate now"}}}});
    }
    void TearDown() override {
        // The opener is static and its lambda holds this fixture, so it must be taken out before
        // the fixture is destroyed.
        StorePageOpener::SetOpener(nullptr);
        HomeSceneTest::TearDown();
    }
    // The home screen after the first win: the prompt half a second later.
    void OpenPrompt() {
        session().SetIsFirstTimeGameWon(true);
        OpenHome();
        // Enough frames to outlast the wait before the prompt.
        Frames(40);
        ASSERT_EQ(Current(), State::RateThisApp);
    }
    bool Shown(const std::string& path) {
        // With false the lookup finds hidden objects too, so the hierarchy decides; an absent
        // object also gives false.
        engine::Object* object = world.FindUnique(path, false);
        return object != nullptr && object->activeInHierarchy();
    }

    std::vector<std::string> opened;
};

TEST_F(RateThisAppScreenTest, ThePromptShowsItsTextsAndBothButtonsOverHome) {
    OpenPrompt();
    EXPECT_EQ(TextOf("lblRateAppTitle"), "Enjoying it?");
    EXPECT_EQ(TextOf("lblRateAppSubTitle"), "Rate us.");
    EXPECT_EQ(TextOf("btnRateAppLater/lblRateAppLater"), "Later");
    EXPECT_EQ(TextOf("btnRateAppNow/lblRateAppNow"), "Rate now");
    for (const char* path : {"UIRateThisAppPanel/imgBackground", "UIRateThisAppPanel/modalArea",
                             "btnRateAppLater", "btnRateAppNow"}) {
        EXPECT_TRUE(Shown(path)) << path;
    }
    EXPECT_TRUE(Shown("UIHomePanel")) << "the home screen stays beneath";
    Tap("UIHomePanel/Content/btnShop");
    EXPECT_EQ(Current(), State::RateThisApp) << "but takes no taps";
    // Compared as a whole set, so a second background shown beside this one would fail.
    EXPECT_EQ(ShownBackgrounds(), std::set<std::string>{"GameBackground"});
}

// press is a plain function pointer, so the lambdas in the table capture nothing and get the
// running test as their argument. opens is the number of store visits expected.
struct ButtonCase {
    const char* name;
    void (*press)(RateThisAppScreenTest&);
    GameSpecificGameSceneFSMState after;
    std::size_t opens;
};

// The lambdas in the case table are not members of the fixture, so they reach its protected
// helpers through these public forwarders.
class RateThisAppButtons : public RateThisAppScreenTest, public ::testing::WithParamInterface<ButtonCase> {
public:
    void TapPublic(const std::string& path) { Tap(path); }
    void BackPublic() { PressBackKey(); }
};

TEST_P(RateThisAppButtons, LeadWhereTheySay) {
    OpenPrompt();
    GetParam().press(*this);
    EXPECT_EQ(Current(), GetParam().after);
    EXPECT_EQ(opened.size(), GetParam().opens);
    // Later and the back key leave the list empty, and front() needs an entry.
    if (!opened.empty()) {
        EXPECT_EQ(opened.front(), StorePageOpener::STORE_PAGE_URL);
    }
    // The first prompt took 40 frames to be seen, so 60 give a second one time to appear if the
    // flag were still set.
    Frames(60);
    EXPECT_EQ(Current(), GetParam().after) << "the prompt comes once";
    EXPECT_FALSE(session().GetIsFirstTimeGameWon());
}

// Each case runs as a test of its own, named by the last lambda. GoogleTest accepts only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Cases, RateThisAppButtons,
                         ::testing::Values(
                             // Rating keeps the prompt on screen: the player comes back to it from the store.
                             ButtonCase{"RateNow",
                                        [](RateThisAppScreenTest& t) {
                                            // The cast holds because these cases run only in the
                                            // RateThisAppButtons suite, which passes itself to
                                            // press.
                                            static_cast<RateThisAppButtons&>(t).TapPublic("btnRateAppNow");
                                        },
                                        GameSpecificGameSceneFSMState::RateThisApp, 1},
                             ButtonCase{"Later",
                                        [](RateThisAppScreenTest& t) {
                                            static_cast<RateThisAppButtons&>(t).TapPublic("btnRateAppLater");
                                        },
                                        GameSpecificGameSceneFSMState::Home, 0},
                             ButtonCase{"BackKey",
                                        [](RateThisAppScreenTest& t) {
                                            static_cast<RateThisAppButtons&>(t).BackPublic();
                                        },
                                        GameSpecificGameSceneFSMState::Home, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateThisAppScreenTest, HandlersLiveWhileThePromptIsOpenOnePerButton) {
    OpenPrompt();
    const auto& fields = scene.panels->RateThisAppPanel->Fields;
    // Setting the panel up twice without closing it must not add a second set of handlers, or the
    // single tap below would open the store page twice.
    scene.panels->RateThisAppPanel->InitPanel(scene.hub, scene.panelsManager); // opened again in place
    for (engine::Button* button : {fields.BtnBack, fields.BtnRateApp}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    Tap("btnRateAppNow");
    EXPECT_EQ(opened.size(), 1u);
    // Leaves the prompt, after which neither button may keep a handler.
    Tap("btnRateAppLater");
    for (engine::Button* button : {fields.BtnBack, fields.BtnRateApp}) {
        EXPECT_EQ(button->onClick.listenerCount(), 0u) << button->object()->name();
    }
}

} // namespace
