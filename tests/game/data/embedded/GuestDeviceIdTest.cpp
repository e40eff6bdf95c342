// The game's own client against the real backend on both databases: guests log in and send their
// usage events, and afterwards no table holds a device id, which is all a guest login needs.
#include "engine/core/Dispatcher.h"
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "support/TempFolder.h"
#include "tests/server/app/TestServer.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using server::test::Backend;

// The value-parameterized fixture gives each test run its own server, dispatcher and temporary
// folder, so rows left by one database's run cannot be counted in the other's.
class GuestDeviceIdTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        // Start gives back null and fills whyNot when this database cannot be used here; the test
        // is then skipped with that reason instead of failing.
        backend = server::test::TestServer::Start(GetParam(), whyNot);
        if (!backend)
            GTEST_SKIP() << whyNot;
        url = "http://127.0.0.1:" + std::to_string(backend->Port());
    }

    ::testing::AssertionResult RunFramesUntil(const support::Condition& done,
                                              AnalyticsManager* analytics = nullptr) {
        return support::FramesUntil(
            done,
            [&] {
                // Answers arrive as jobs on the dispatcher, so each frame waits up to 10 ms for
                // one before running what has come. Without the wait the loop would spin.
                dispatcher->WaitForJob(10ms);
                dispatcher->RunJobs();
                if (analytics != nullptr)
                    analytics->Update();
            },
            support::PumpLimit::Seconds(20));
    }

    // One start of the game on a device: the guest login, then two events in its session.
    void PlayOnce(const std::string& deviceId) {
        Halvane::HttpBackendTransport transport(url, dispatcher);
        Halvane::PlayFabManager playFab(transport, nullptr, Halvane::DeviceInfo{deviceId, "x86_64", "Linux"});
        AnalyticsManager analytics(deviceId, folder.path / deviceId, dispatcher);
        // The listener has to be in place before the login, because it is what hands the session
        // token and the address to the analytics.
        playFab.SetSessionListener([&](const std::string& token) { analytics.SetBackend(url, token); });
        bool done = false;
        playFab.LoginAsGuest([&] { done = true; },
                             [&](const Halvane::PlayFabError& e) {
                                 ADD_FAILURE() << e.ErrorMessage;
                                 // A failed login also ends the wait, so the error is reported at
                                 // once rather than after the 20 second limit.
                                 done = true;
                             });
        ASSERT_TRUE(RunFramesUntil([&] { return done; }));
        analytics.RegisterAnalytics("GameStarted");
        analytics.RegisterAnalytics("GameWon");
        // An empty queue alone is not taken as the end: a request may still be under way, and the
        // tables are read soon after this.
        EXPECT_TRUE(
            RunFramesUntil([&] { return analytics.queued().empty() && !analytics.isSending(); }, &analytics))
            << deviceId;
        // The queue's save is finished before the manager goes out of scope, since the next start
        // of the same device reads the same folder.
        analytics.WaitForSave();
    }

    support::TempFolder folder;
    std::shared_ptr<engine::Dispatcher> dispatcher = std::make_shared<engine::Dispatcher>();
    std::unique_ptr<server::test::TestServer> backend;
    std::string url;
};

TEST_P(GuestDeviceIdTest, AfterGuestLoginsAndTheirEventsNoTableHoldsADeviceId) {
    const std::vector<std::string> devices = {"0c5e9f3a-7d21-4b8e-a6f4-2e9d1c7b3a58",
                                              "9b4a1e6d-2f8c-4d3b-b7e1-5a6c8d9e0f12"};
    for (const auto& device : devices) {
        PlayOnce(device);
        // The second start uses the same id and folder, so it must find the first start's guest
        // again.
        PlayOnce(device);
    }
    const auto logins = server::test::ReadColumn(backend->DatabaseUrl(), "SELECT external_id FROM logins");
    const auto events = server::test::ReadColumn(backend->DatabaseUrl(), "SELECT attributes FROM events");
    EXPECT_EQ(logins.size(), devices.size()) << "each device is one guest, found again on its second start";
    // Two events in each of two starts make 4 per device, so 8 rows for the two devices. These
    // counts also keep the searches below from passing on empty tables.
    EXPECT_EQ(events.size(), 4 * devices.size());
    using Rows = std::vector<std::string>;
    const auto& database = backend->DatabaseUrl();
    EXPECT_EQ(server::test::ValuesHoldingAny(database, "SELECT external_id FROM logins", devices), Rows{});
    EXPECT_EQ(server::test::ValuesHoldingAny(database, "SELECT attributes FROM events", devices), Rows{});
}

// The generator puts the database's name into the test's name, so a failure shows which one it
// came from.
INSTANTIATE_TEST_SUITE_P(Backends, GuestDeviceIdTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return server::test::BackendName(info.param); });

} // namespace
