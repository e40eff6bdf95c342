/*
 * Runs the analytics queue against a small local server that records each batch and answers with a
 * status the test picks. Events are registered, saved to a folder and sent while the test pumps
 * frames, and the test then compares the queue left over with the batches received. A restart is
 * played by making a second manager on the same folder, after the first one's save is done. The
 * recorded batches are shared with the server's threads, so they are touched only under the mutex.
 */
#include "game/data/prefs/AnalyticsManager.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <mutex>

namespace {

using namespace std::chrono_literals;

class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManagerTest() {
        // This runs on a thread of the server, so the recording is done under the lock. An
        // unreadable body is stored as a discarded value instead of throwing here.
        backend.server.Post("/v1/events", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            batches.push_back(nlohmann::json::parse(req.body, nullptr, false));
            authorizations.push_back(req.get_header_value("Authorization"));
            res.status = status.load();
        });
    }

    std::unique_ptr<AnalyticsManager> Make(std::size_t maxQueued = AnalyticsManager::DEFAULT_MAX_QUEUED) {
        // The device id and folder are the same on each call, so a new manager picks up the queue
        // an earlier one saved.
        return std::make_unique<AnalyticsManager>("device-1", dir.path, dispatcher, maxQueued);
    }
    // The frame loop: answers, then Update, until done() or a few seconds have passed.
    ::testing::AssertionResult Frames(AnalyticsManager& a, const support::Condition& done) {
        return support::FramesUntil(
            done,
            [&] {
                // The wait lets an answer arrive without a busy loop, and the jobs run before
                // Update so that it works from the newest result.
                dispatcher->WaitForJob(10ms);
                dispatcher->RunJobs();
                a.Update();
            },
            support::PumpLimit::Seconds(5));
    }
    std::vector<std::string> Names(const std::deque<AnalyticsManager::QueuedEvent>& q) {
        std::vector<std::string> names;
        for (const auto& e : q) {
            names.push_back(e.name);
        }
        return names;
    }

    support::TempFolder dir;
    std::shared_ptr<engine::Dispatcher> dispatcher = std::make_shared<engine::Dispatcher>();
    LoopbackServer backend;
    std::mutex mutex;
    std::vector<nlohmann::json> batches;
    std::vector<std::string> authorizations;
    // Atomic because a test changes it while the server may be answering. The default, 204, counts
    // as delivered.
    std::atomic<int> status{204};
};

// The device id is all a guest login needs, so events name the install by an id derived from it
// one way, the same the backend derives from an older client's events.
const char* const INSTALL_ID_OF_DEVICE_1 = "f9a657ee8a764be759f68752a0c9f41e542657ba801b5ac4e411eeb3733e6643";

TEST_F(AnalyticsManagerTest, EventsGoOutAsOneBatchWithTheInstallIdAndTheSessionToken) {
    backend.Start();
    auto analytics = Make();
    analytics->SetBackend(backend.url(), "session-tok");
    analytics->RegisterAnalytics("GameStarted");
    analytics->RegisterCustomAnalytics("WinStoryModeMatch");
    ASSERT_TRUE(Frames(*analytics, [&] { return analytics->queued().empty(); }));
    ASSERT_TRUE(analytics->queued().empty());
    std::lock_guard lock(mutex);
    ASSERT_GE(batches.size(), 1u);
    std::vector<std::string> sent;
    // The two events may travel together or in separate batches depending on timing, so names are
    // gathered across all of them and only their order is fixed.
    for (const auto& b : batches) {
        for (const auto& e : b["events"]) {
            sent.push_back(e["name"]);
            // The whole attribute object is compared, so an extra field, such as the raw device
            // id, would fail too.
            EXPECT_EQ(e["attributes"], (nlohmann::json{{"DeviceId", INSTALL_ID_OF_DEVICE_1}}));
            EXPECT_TRUE(e["at"].is_string() && e["at"].get<std::string>().ends_with("Z")) << e;
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"GameStarted", "WinStoryModeMatch"}));
    EXPECT_EQ(authorizations[0], "Bearer session-tok");
}

TEST_F(AnalyticsManagerTest, WhileTheBackendIsUnreachableEventsWaitAndSurviveARestart) {
    {
        auto offline = Make();
        offline->SetBackend("http://127.0.0.1:1", "tok"); // nobody listens on port 1
        offline->RegisterAnalytics("GameStarted");
        offline->RegisterAnalytics("GameLost");
        ASSERT_TRUE(Frames(*offline, [&] { return !offline->isSending(); }));
        // A failed connection must not cost events: both are still queued, in the order they were
        // registered.
        EXPECT_EQ(Names(offline->queued()), (std::vector<std::string>{"GameStarted", "GameLost"}));
    }
    backend.Start();
    auto analytics = Make();
    // The first manager is gone by now, so these names can only have come from the saved file.
    EXPECT_EQ(Names(analytics->queued()), (std::vector<std::string>{"GameStarted", "GameLost"}));
    analytics->SetBackend(backend.url(), "tok");
    ASSERT_TRUE(Frames(*analytics, [&] { return analytics->queued().empty(); }));
    EXPECT_TRUE(analytics->queued().empty());
    // Without this wait the manager made on the next line could read the file from before the
    // delivery.
    analytics->WaitForSave();
    EXPECT_TRUE(Make()->queued().empty()) << "what was delivered is not sent again by the next run";
}

TEST_F(AnalyticsManagerTest, AQueueAnOlderRunSavedWithTheDeviceIdGoesOutWithoutIt) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Make reads it.
    std::ofstream(dir.path / "analytics-queue.json")
        << R"({"format":1,"events":[{"name":"GameWon","attributes":{"DeviceId":"device-1"},)"
           R"("at":"2026-12-23T01:02:03.456Z"}]})";
    backend.Start();
    auto analytics = Make();
    ASSERT_EQ(Names(analytics->queued()), (std::vector<std::string>{"GameWon"}));
    analytics->SetBackend(backend.url(), "tok");
    ASSERT_TRUE(Frames(*analytics, [&] { return analytics->queued().empty(); }));
    analytics->WaitForSave();
    std::lock_guard lock(mutex);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["events"][0]["attributes"], (nlohmann::json{{"DeviceId", INSTALL_ID_OF_DEVICE_1}}));
    // The search covers the entire batch, because the id could also slip through outside the
    // attributes.
    EXPECT_EQ(batches[0].dump().find("device-1"), std::string::npos);
}

TEST_F(AnalyticsManagerTest, AFullQueueDropsTheOldestEventsFirst) {
    auto analytics = Make(3);
    analytics->RegisterAnalytics("");
    // One character over the longest name the test takes as acceptable; the empty name above is
    // the other refused case.
    analytics->RegisterAnalytics(std::string(65, 'x'));
    EXPECT_TRUE(analytics->queued().empty()) << "names the backend would refuse never enter the queue";
    for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) {
        analytics->RegisterAnalytics(name);
    }
    // Five events into room for three: e4 pushes out e1, and e5 pushes out e2.
    EXPECT_EQ(Names(analytics->queued()), (std::vector<std::string>{"e3", "e4", "e5"}));
    analytics->WaitForSave();
    // Three events were saved, and a limit of 2 drops the oldest of them, e3, while loading.
    EXPECT_EQ(Names(Make(2)->queued()), (std::vector<std::string>{"e4", "e5"}))
        << "a smaller bound applies on load";
}

TEST_F(AnalyticsManagerTest, ALongQueueGoesOutInBatchesInOrder) {
    auto analytics = Make();
    // All events are registered before a backend is set, so none can leave early in a small batch
    // and upset the sizes checked below.
    for (int i = 0; i < 120; ++i) {
        analytics->RegisterAnalytics("e" + std::to_string(i));
    }
    backend.Start();
    analytics->SetBackend(backend.url(), "tok");
    ASSERT_TRUE(Frames(*analytics, [&] { return analytics->queued().empty(); }));
    std::lock_guard lock(mutex);
    std::vector<std::size_t> sizes;
    std::vector<std::string> order;
    for (const auto& b : batches) {
        sizes.push_back(b["events"].size());
        for (const auto& e : b["events"]) {
            order.push_back(e["name"]);
        }
    }
    // A batch takes at most 50 events, so 120 go out as 50, 50 and the remaining 20.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 50, 20}));
    ASSERT_EQ(order.size(), 120u);
    for (int i = 0; i < 120; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], "e" + std::to_string(i));
    }
}

TEST_F(AnalyticsManagerTest, AServerFailureKeepsTheBatchAndARefusedBatchIsDropped) {
    backend.Start();
    auto analytics = Make();
    // Set before the event is registered, so its first delivery cannot succeed.
    status = 503;
    analytics->SetBackend(backend.url(), "tok");
    analytics->RegisterAnalytics("GameWon");
    ASSERT_TRUE(Frames(*analytics, [&] { return !analytics->isSending(); }));
    EXPECT_EQ(Names(analytics->queued()), (std::vector<std::string>{"GameWon"})) << "kept for a retry";
    EXPECT_FALSE(analytics->isSending());

    // A 503 may pass, so the batch is worth keeping; a 400 would be given again for the same
    // batch, which would then block the queue for good.
    status = 400;
    // Capturing starts before the flush so that the message about the refusal is caught.
    engine::LogCapture log;
    ASSERT_TRUE(analytics->Flush()) << "Flush does not wait for the retry pause";
    ASSERT_TRUE(Frames(*analytics, [&] { return analytics->queued().empty(); }));
    EXPECT_TRUE(analytics->queued().empty());
    EXPECT_TRUE(log.Contains("refused 1 events"));
    EXPECT_EQ(log.Contains("tok"), false) << "the session token is never logged";
}

TEST_F(AnalyticsManagerTest, AnUnreadableQueueFileIsSetAside) {
    // The JSON breaks off inside the array, as a half-written file would.
    std::ofstream(dir.path / "analytics-queue.json") << "{\"events\": [";
    // The capture must exist before Make, since the file is read while the manager is constructed.
    engine::LogCapture log;
    auto analytics = Make();
    EXPECT_TRUE(analytics->queued().empty());
    EXPECT_TRUE(log.Contains("set aside"));
    analytics->RegisterAnalytics("GameStarted");
    analytics->WaitForSave();
    // Setting the bad file aside leaves its place free: the new event is saved there and the next
    // manager loads it.
    EXPECT_EQ(Names(Make()->queued()), (std::vector<std::string>{"GameStarted"}));
}

} // namespace
