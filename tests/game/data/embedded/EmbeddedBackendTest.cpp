// The game's services against the real backend run in-process: the whole loading chain of a new
// guest, the same player found again, the backend taken away and brought back on its port, and
// its clock moved on to the next leaderboard week.
#include "game/data/embedded/GameBackendServices.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/shell/services/ApplicationSettings.h"
#include "support/TempFolder.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Each test gets its own folder and world, so no account or stored setting passes from one test to
// the next. Tests add the services to the world themselves, because the server URL and the options
// differ between them.
class EmbeddedBackendTest : public ::testing::Test {
protected:
    // The device's identifier stays in the test's own folder.
    void SetUp() override { ApplicationSettings::SetDataFolderForTesting(folder.path.string()); }
    // The override is static and would outlive the fixture, so it is cleared for whatever test
    // runs next in the process.
    void TearDown() override { ApplicationSettings::SetDataFolderForTesting(""); }

    // Gives the same paths on each call, so a test can ask again for the data folder it started
    // the backend with. The "halvane" subfolder is not created here; the backend makes it, and the
    // first test checks its permissions.
    EmbeddedBackend::Options Options() const {
        EmbeddedBackend::Options options;
        options.dataFolder = folder.path / "halvane";
        options.contentFolder = std::filesystem::path(HALVANE_SOURCE_DIR) / "content" / "server";
        return options;
    }

    // The frame loop's part: run the answers that arrived, until `done` or a time limit.
    ::testing::AssertionResult RunFramesUntil(const support::Condition& done) {
        return support::JobsUntil(world, done);
    }

    // Runs the loading chain the loading screen runs; answers the first failing step, or "".
    std::string LoadEverything(GameBackendServices& services) {
        // Each step is started from the success callback of the one before, so the nesting is the
        // order: user data, settings, heroes, levels, shop. The callbacks capture these locals by
        // reference, which works because the function stays in RunFramesUntil while they run.
        auto& data = services.sessionDataManager();
        std::string failedAt;
        bool finished = false;
        // `step` is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns. This form is for callbacks without an argument and gives the bare
        // step name; failWith adds the error's message after a colon.
        auto fail = [&](const char* step) { return [&, step] { failedAt = step, finished = true; }; };
        auto failWith = [&](const char* step) {
            return [&, step](const Halvane::PlayFabError& e) {
                failedAt = std::string(step) + ": " + e.ErrorMessage, finished = true;
            };
        };
        data.InitUserInternalData(
            [&] {
                data.LoadGameSettings(
                    [&] {
                        data.LoadHeroesCatalog(
                            "HeroesCatalog",
                            [&] {
                                // Takes no callbacks, so the chain goes straight on to the levels.
                                // It comes after the heroes catalog has loaded.
                                data.LoadTeamMembers();
                                data.LoadLevels(
                                    [&] {
                                        services.playFab().ExecuteCloudScript(
                                            "getShopCatalog", std::nullopt,
                                            [&](const Halvane::ExecuteCloudScriptResult& result) {
                                                // An answer without the expected member also has to
                                                // end the wait. It sets failedAt and then finished,
                                                // otherwise the loop would run until its time limit
                                                // and hide the real reason.
                                                finished = result.FunctionResult &&
                                                           result.FunctionResult->contains("ShopCatalog");
                                                if (!finished) {
                                                    failedAt = "getShopCatalog: no ShopCatalog",
                                                    finished = true;
                                                }
                                            },
                                            failWith("getShopCatalog"));
                                    },
                                    failWith("getLevels"));
                            },
                            failWith("getHeroesCatalog"));
                    },
                    fail("getGameSettings"));
            },
            fail("initUserInternalData"));
        // EXPECT, since the ASSERT macros return void and cannot be used in a function that
        // returns a string. The caller learns of the time limit from the returned text.
        EXPECT_TRUE(RunFramesUntil([&] { return finished; }));
        return finished ? failedAt : "timed out";
    }

    // Nothing returned means the login succeeded, so tests read ASSERT_FALSE(GuestLogin(...)) as
    // "logged in".
    std::optional<Halvane::PlayFabError> GuestLogin(GameBackendServices& services) {
        bool done = false;
        std::optional<Halvane::PlayFabError> error;
        services.playFab().LoginAsGuest([&] { done = true; },
                                        [&](const Halvane::PlayFabError& e) { error = e, done = true; });
        EXPECT_TRUE(RunFramesUntil([&] { return done; }));
        return error;
    }

    // A cloud function's result, or nothing when the call failed.
    std::optional<nlohmann::json> Call(GameBackendServices& services, const std::string& name,
                                       const nlohmann::json& args) {
        bool done = false;
        std::optional<nlohmann::json> answer;
        services.playFab().ExecuteCloudScript(
            name, args,
            [&](const Halvane::ExecuteCloudScriptResult& result) {
                // The comma operator stores the result before the flag that ends the wait. On
                // failure only the flag is set, which leaves the answer empty.
                answer = result.FunctionResult, done = true;
            },
            [&](const Halvane::PlayFabError&) { done = true; });
        EXPECT_TRUE(RunFramesUntil([&] { return done; }));
        return answer;
    }

    // Declared before the world and so destroyed after it: objects in the world are gone before
    // the folder object is.
    support::TempFolder folder;
    engine::World world;
};

TEST_F(EmbeddedBackendTest, ANewGuestLogsInAndLoadsEverythingTheMenusNeed) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    // The empty server URL is what makes the services start a backend of their own.
    auto* services = GameBackendServices::AddTo(world.CreateObject("Services"), "", prefs, Options());
    ASSERT_NE(services->embeddedBackend(), nullptr);
    ASSERT_TRUE(services->embeddedBackend()->running());
    EXPECT_EQ(services->backendUrl().rfind("http://127.0.0.1:", 0), 0u);

    ASSERT_FALSE(GuestLogin(*services));
    ASSERT_EQ(LoadEverything(*services), "");

    auto& data = services->sessionDataManager();
    EXPECT_FALSE(data.GetHeroesCatalog().empty());
    EXPECT_EQ(data.GetTeamMembers().size(), 4u) << "a new player owns four heroes";
    EXPECT_FALSE(data.GetStage1Levels().empty());
    EXPECT_FALSE(data.GetPortraitsCatalog().empty());
    EXPECT_EQ(prefs.GetString("EquippedPortrait"), "corvo");
    // The fourth slot being filled shows that the team members were also written to the
    // preferences, not just held in memory.
    EXPECT_FALSE(prefs.GetString("TeamMember4").empty());

    struct stat info {};
    ASSERT_EQ(::stat(Options().dataFolder.c_str(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries. 0700 leaves access to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder holding every account is private";
    EXPECT_TRUE(std::filesystem::exists(Options().dataFolder / "backend.db"));
}

TEST_F(EmbeddedBackendTest, TheBackendTakenAwayFailsAsAConnectionErrorAndComesBackOnItsPort) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    auto* services = GameBackendServices::AddTo(world.CreateObject("Services"), "", prefs, Options());
    ASSERT_FALSE(GuestLogin(*services));
    // Read while the backend is running, to compare after the restart. The client keeps using the
    // same URL, so another port would leave it cut off.
    const int port = services->embeddedBackend()->port();

    EXPECT_EQ(services->RunScriptCommand("backend stop"), "");
    const auto offline = GuestLogin(*services);
    ASSERT_TRUE(offline);
    // 2 is the code for no connection, the same one the manager gives for an unreachable
    // transport.
    EXPECT_EQ(offline->Error, 2);
    // The first step fails, and its callback carries no error, so only the bare step name comes
    // back.
    EXPECT_EQ(LoadEverything(*services), "initUserInternalData");

    EXPECT_EQ(services->RunScriptCommand("backend start"), "");
    EXPECT_EQ(services->embeddedBackend()->port(), port);
    EXPECT_FALSE(GuestLogin(*services)) << "the same device is the same player again";
    EXPECT_EQ(LoadEverything(*services), "");
    // Commands answer an empty string when they worked and some text when they did not; an unknown
    // word after "backend" must give text.
    EXPECT_NE(services->RunScriptCommand("backend reboot"), "");
}

TEST_F(EmbeddedBackendTest, TheNextLeaderboardPeriodMakesThePrizeOfTheOneJustPlayedClaimable) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    // The content's own weeks: the clock is moved on, never waited for.
    auto* services = GameBackendServices::AddTo(world.CreateObject("Services"), "", prefs, Options());
    ASSERT_FALSE(GuestLogin(*services));
    ASSERT_EQ(LoadEverything(*services), "");
    // The only score in this fresh database, which is why the player comes first once the week is
    // over.
    ASSERT_TRUE(Call(*services, "gameWonEndlessMode", {{"Score", 40}}));
    const nlohmann::json nothing = {{"CoinsReward", 0}, {"GemsReward", 0}};
    EXPECT_EQ(Call(*services, "getUserLeaderboardPrizeToClaim", nullptr), nothing) << "the week is not over";

    // Moves the backend's clock past the end of the week. The score of 40 then belongs to a
    // finished period, so the prize changes from 0 and 0 to 5000 coins and 100 gems.
    EXPECT_EQ(services->RunScriptCommand("backend next-leaderboard-period"), "");
    const nlohmann::json firstRank = {{"CoinsReward", 5000}, {"GemsReward", 100}};
    EXPECT_EQ(Call(*services, "getUserLeaderboardPrizeToClaim", nullptr), firstRank);
    const auto board =
        Call(*services, "getLeaderboardCompleteData", {{"StatisticName", "EndlessLeaderboard"}});
    ASSERT_TRUE(board);
    EXPECT_EQ((*board)["LeaderboardUserList"].size(), 0u) << "the new week has no scores yet";

    EXPECT_EQ(services->RunScriptCommand("backend stop"), "");
    EXPECT_NE(services->RunScriptCommand("backend next-leaderboard-period"), "")
        << "a stopped backend has no clock";
}

TEST_F(EmbeddedBackendTest, AServerUrlPlaysAgainstThatBackendWithoutStartingOne) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    auto embedded = EmbeddedBackend::Start(Options());
    ASSERT_NE(embedded, nullptr);
    auto options = Options();
    // A folder that nothing else uses: if it exists at the end, a second backend was started
    // despite the given URL.
    options.dataFolder = folder.path / "never-made";
    auto* services =
        GameBackendServices::AddTo(world.CreateObject("Services"), embedded->url() + "/", prefs, options);
    EXPECT_EQ(services->embeddedBackend(), nullptr);
    EXPECT_EQ(services->backendUrl(), embedded->url());
    EXPECT_FALSE(GuestLogin(*services));
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
    EXPECT_NE(services->RunScriptCommand("backend stop"), "") << "there is no embedded backend to stop";
}

TEST_F(EmbeddedBackendTest, ForgettingTheLoginRemovesTheStoredCredentialsOnly) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    auto* services = GameBackendServices::AddTo(world.CreateObject("Services"), "", prefs, Options());
    prefs.SetBool("HasLoggedIn", true);
    prefs.SetString("Email", "ada@example.org");
    prefs.SetString("Password", "s3cret!");
    prefs.SetString("TeamMember1", "corvo");
    EXPECT_EQ(services->RunScriptCommand("forget-login"), "");
    // HasKey instead of an empty GetString, because the keys must be removed and not just blanked.
    // The team member set above shows that other preferences are left alone.
    for (const char* key : {"HasLoggedIn", "Email", "Password"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_EQ(prefs.GetString("TeamMember1"), "corvo");
}

TEST_F(EmbeddedBackendTest, ContentThatCannotLoadLeavesTheGameWithoutABackend) {
    PlayerPrefsManager prefs(folder.path / "prefs", engine::ProtectedStore::Backend::File);
    auto options = Options();
    // This folder is never created, so the backend cannot start. The services object must still be
    // usable: a login then fails through its callback with the ordinary connection error, and the
    // game needs no separate path for this case.
    options.contentFolder = folder.path / "no-content";
    auto* services = GameBackendServices::AddTo(world.CreateObject("Services"), "", prefs, options);
    EXPECT_EQ(services->embeddedBackend(), nullptr);
    const auto error = GuestLogin(*services);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Error, 2);
}

} // namespace
