/*
 * Runs the loading screen from the guest login to Home over canned backend answers, and checks the
 * percentage label, the error box and the requests sent. A test replaces a canned answer before
 * the request it concerns goes out, then lets frames pass until the state leaves Setup or the
 * error box shows. The label's last text tells how far the chain came, and the backend's list of
 * sent routes tells what was asked. The last test needs no scene and checks only the mapping from
 * stage to percentage text.
 */
#include "tests/game/shell/login/BackendSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/loading/UISetupPanel.h"
#include "game/shell/panels/CustomPanels.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using Stage = UISetupPanel::LoadingBarPercentage;
using testing_backend::Unreachable;

class LoadingScreenTest : public BackendSceneTest {
protected:
    // Logs in as a guest and runs frames until loading ends in Home or the error box.
    void LogInAndLoad() {
        // Answers must be replaced before this helper is called, because it runs the whole
        // loading. A failed ASSERT in here returns from the helper alone and the test body goes
        // on. The second wait drops its result: it ends on either outcome or after 120 frames, so
        // the caller checks which one it got.
        StartGame();
        Tap("btnLoginAsGuest");
        ASSERT_TRUE(FramesUntil(State::Setup));
        (void)support::FramesUntil([&] { return Current() != State::Setup || Shown("errorContainer"); },
                                   [&] { Frame(); }, support::PumpLimit::Frames(120));
    }
    UISetupPanel& View() { return *scene.panels->SetupPanel; }
};

TEST_F(LoadingScreenTest, ARunWithoutErrorsShowsEveryStageInOrderAndOpensHomeHalfASecondAfterTheEnd) {
    StartGame();
    Tap("btnLoginAsGuest");
    ASSERT_TRUE(FramesUntil(State::Setup));
    // Empty until the label first reads 100%. The !fullAt test below keeps that first time, so
    // later frames at 100% do not move it.
    std::optional<double> fullAt;
    ASSERT_TRUE(support::FramesUntil([&] { return Current() != State::Setup; },
                                     [&] {
                                         Frame();
                                         if (!fullAt && Text("lblLoaderBarPercentage") == "100%") {
                                             fullAt = engine::Time::time();
                                         }
                                     },
                                     support::PumpLimit::Frames(120)));
    ASSERT_EQ(Current(), State::Home);
    ASSERT_TRUE(fullAt);
    // The wait stopped on the frame that left Setup, so the current time is the moment of the
    // change. The 1e-6 allows for floating-point rounding.
    EXPECT_GE(engine::Time::time() - *fullAt, 0.5 - 1e-6);
    // The list does not rise steadily: 0% comes back between 30% and 45%. The 80% of stage 5 is
    // not part of this run.
    EXPECT_EQ(View().shownPercentages(), (std::vector<std::string>{"0%", "15%", "30%", "0%", "45%", "60%",
                                                                   "70%", "90%", "95%", "100%"}));
    // Compared whole, so an extra, missing or reordered request fails. The first two belong to the
    // login, the five functions to loading.
    EXPECT_EQ(backend->sent,
              (std::vector<std::string>{
                  "POST /v1/auth/device", "GET /v1/profile", "POST /v1/functions/initUserInternalData",
                  "POST /v1/functions/getGameSettings", "POST /v1/functions/getHeroesCatalog",
                  "POST /v1/functions/getLevels", "POST /v1/functions/getShopCatalog"}));
    auto& data = *GameManager::_sessionDataManager;
    EXPECT_EQ(data.GetTeamMembers().size(), 4u);
    EXPECT_EQ(data.GetUserCoins(), 1500);
    // The switch is stored as the text "True", so it is read with GetString and not GetBool.
    EXPECT_EQ(prefs->GetString("IsMusicVolumeOn"), "True") << "leaving the screen applies the audio switches";
}

TEST_F(LoadingScreenTest, AFailedLevelsRequestHidesTheBarKeepsSeventyPercentAndRetryGoesToLogin) {
    // The levels are asked for once the bar stands at 70%, so that is the text a failure here
    // leaves behind.
    backend->On("POST /v1/functions/getLevels", Unreachable());
    LogInAndLoad();
    ASSERT_EQ(Current(), State::Setup);
    EXPECT_TRUE(Shown("errorContainer"));
    EXPECT_FALSE(Shown("sliderLoader"));
    EXPECT_TRUE(Shown("lblLoaderBarPercentage"));
    EXPECT_EQ(Text("lblLoaderBarPercentage"), "70%");
    EXPECT_EQ(Text("lblErrorLoadingTitle"), "Network connection failed.");
    EXPECT_EQ(Text("lblErrorLoading"), "Error loading data. Check your internet connection and retry.");
    EXPECT_EQ(Text("lblRetryLoading"), "Retry");
    // Gives a retry that started by itself thirty frames to show up as a change of state.
    Frames(30);
    EXPECT_EQ(Current(), State::Setup) << "nothing happens until retry";

    // The working answer has to be in place before the tap, since loading asks for the levels
    // again. Three empty stage lists are enough for it to finish.
    backend->OnFunction("getLevels", {{"Stage1Levels", nlohmann::json::array()},
                                      {"Stage2Levels", nlohmann::json::array()},
                                      {"Stage3Levels", nlohmann::json::array()}});
    Tap("btnRetryLoading");
    EXPECT_EQ(Current(), State::Login);
    EXPECT_TRUE(FramesUntil(State::Home)) << "the stored login signs in again and loading runs whole";
}

struct FailingStep {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* route;
    const char* lastPercentage;
};

class FailingStepTest : public LoadingScreenTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStepTest, StopsTheChainAtTheErrorBox) {
    backend->On(GetParam().route, Unreachable());
    LogInAndLoad();
    EXPECT_EQ(Current(), State::Setup);
    EXPECT_TRUE(Shown("errorContainer"));
    EXPECT_EQ(Text("lblLoaderBarPercentage"), GetParam().lastPercentage);
    // Had the chain gone on, the next route would be last: after a failed getGameSettings, for
    // example, getHeroesCatalog.
    EXPECT_EQ(backend->sent.back(), GetParam().route) << "nothing is asked after the failed step";
}

// The percentages show what lies between two requests: InternalData fails at 15% and GameSettings
// at 45%, so 30%, the second 0% and 45% all come after the first answer. getLevels is covered by
// the retry test above.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStepTest,
    ::testing::Values(FailingStep{"InternalData", "POST /v1/functions/initUserInternalData", "15%"},
                      FailingStep{"GameSettings", "POST /v1/functions/getGameSettings", "45%"},
                      FailingStep{"HeroesCatalog", "POST /v1/functions/getHeroesCatalog", "60%"},
                      FailingStep{"ShopCatalog", "POST /v1/functions/getShopCatalog", "90%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, ATeamFromFewerThanFourBoughtHeroesFailsTheCatalogStep) {
    // CustomData is JSON text inside a string, not a nested object. All four heroes share it, so
    // they differ only in their id.
    const std::string custom =
        R"({"Stats":{"Atk":1,"Hp":1,"Def":1},"Skins":[],"Settings":{"Rarity":"Common"}})";
    nlohmann::json heroes = nlohmann::json::array();
    for (const char* id : {"a", "b", "c", "d"}) {
        heroes.push_back({{"ItemId", id}, {"CustomData", custom}});
    }
    // The catalog offers a, b, c and d but only a, b and c are bought: three heroes for a team of
    // four.
    backend->OnFunction("getHeroesCatalog", {{"Heroes", heroes},
                                             {"BoughtHeroes", {{{"Id", "a"}}, {{"Id", "b"}}, {{"Id", "c"}}}},
                                             {"BoughtPortraits", nlohmann::json::array()}});
    LogInAndLoad();
    EXPECT_TRUE(Shown("errorContainer"));
    // The same 60% as for an unreachable catalog: an answer that arrives but cannot fill the team
    // counts as a failed step.
    EXPECT_EQ(Text("lblLoaderBarPercentage"), "60%");
}

TEST_F(LoadingScreenTest, OnAnItalianDeviceTheErrorBoxIsInItalian) {
    const char* before = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer getenv returned. After this, "before" is
    // only compared with null.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    backend->On("POST /v1/functions/initUserInternalData", Unreachable());
    LogInAndLoad();
    EXPECT_EQ(Text("lblErrorLoadingTitle"), "Errore di rete.");
    EXPECT_EQ(Text("lblErrorLoading"), "Errore di connessione. Controlla la tua connessione e riprova.");
    EXPECT_EQ(Text("lblRetryLoading"), "Riprova");
    // The environment belongs to the whole process, so later tests would otherwise run in Italian.
    // The checks above are EXPECTs, which do not return early and skip this. A variable that was
    // unset is unset again rather than left empty.
    if (before != nullptr) {
        ::setenv("LC_ALL", saved.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

TEST(LoaderBar, StagesMapToTheirFractionsAndOthersToZero) {
    // Stages 0 to 8 are the known ones; 9 and -1 lie just outside on either side and fall back to
    // "0%".
    const std::pair<int, const char*> stages[] = {{0, "15%"},  {1, "30%"}, {2, "45%"}, {3, "60%"},
                                                  {4, "70%"},  {5, "80%"}, {6, "90%"}, {7, "95%"},
                                                  {8, "100%"}, {9, "0%"},  {-1, "0%"}};
    for (auto [value, text] : stages) {
        // The cast lets numbers without a stage through. Value 2, for example, becomes a fraction
        // and then the text "45%".
        EXPECT_EQ(UISetupPanel::PercentageText(UISetupPanel::StageFraction(static_cast<Stage>(value))), text)
            << value;
    }
}

} // namespace
