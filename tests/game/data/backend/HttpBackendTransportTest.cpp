// The backend client over real HTTP on loopback: what the transport sends, and that answers and
// failures reach the callbacks on the main thread only when the frame loop runs its jobs.
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"

#include "engine/core/Dispatcher.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

using namespace Halvane;
using nlohmann::json;

namespace {

// Holds the two ends of a real exchange: a server on loopback and the dispatcher that brings
// results back to the test's thread. A test registers its routes, starts the server, makes a
// client and then has to run the dispatcher, since no callback arrives by itself.
class HttpBackendTransportTest : public ::testing::Test {
protected:
    // Runs the dispatcher's jobs, as the frame loop does, until `done` or a time limit.
    ::testing::AssertionResult RunFramesUntil(const support::Condition& done) {
        // The time limit turns a lost answer into a failed assertion instead of a test that hangs.
        return support::JobsUntil(*dispatcher, done, support::PumpLimit::Seconds(10),
                                  std::chrono::milliseconds(20));
    }

    // The transports get this same dispatcher, so the jobs they post are the ones RunFramesUntil
    // runs.
    std::shared_ptr<engine::Dispatcher> dispatcher = std::make_shared<engine::Dispatcher>();
    LoopbackServer backend;
};

TEST_F(HttpBackendTransportTest, ALoginAndAFunctionCallTravelWithTheSessionAndTheKey) {
    // The route handlers run on the server's side, not on the test's thread, so the strings they
    // fill are written and read under this lock.
    std::mutex mutex;
    std::string seenAuthorization, seenKey, seenContentType, seenBody;
    // The login has to come first: the token in this answer is what the later function call must
    // carry as "Bearer tok".
    backend.server.Post("/v1/auth/email", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"player_id":"p1","session_token":"tok","newly_created":false})",
                        "application/json");
    });
    backend.server.Post("/v1/functions/getLevels", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        seenAuthorization = req.get_header_value("Authorization");
        seenKey = req.get_header_value("Idempotency-Key");
        seenContentType = req.get_header_value("Content-Type");
        seenBody = req.body;
        res.set_content(R"({"result":{"Stage1":3}})", "application/json");
    });
    backend.Start();

    HttpBackendTransport transport(backend.url(), dispatcher);
    PlayFabManager manager(transport, nullptr, DeviceInfo{});
    bool loggedIn = false;
    std::optional<json> result;
    manager.LoginWithEmail("a@b.it", "pw", [&] { loggedIn = true; }, {});
    ASSERT_TRUE(RunFramesUntil([&] { return loggedIn; }));
    ASSERT_TRUE(loggedIn);

    const auto mainThread = std::this_thread::get_id();
    std::thread::id callbackThread;
    manager.ExecuteCloudScript("getLevels", std::nullopt,
                               [&](const ExecuteCloudScriptResult& answer) {
                                   callbackThread = std::this_thread::get_id();
                                   result = answer.FunctionResult;
                               },
                               {});
    // No job has been run since the call, so the result is empty even if the server has already
    // answered.
    EXPECT_FALSE(result) << "nothing runs before the frame loop runs its jobs";
    ASSERT_TRUE(RunFramesUntil([&] { return result.has_value(); }));

    ASSERT_TRUE(result);
    EXPECT_EQ((*result)["Stage1"], 3);
    EXPECT_EQ(callbackThread, mainThread);
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenAuthorization, "Bearer tok");
    EXPECT_EQ(seenKey.size(), 36u);
    EXPECT_EQ(seenContentType, "application/json");
    // A call without arguments still sends the field, as an explicit null, rather than an empty
    // body.
    EXPECT_EQ(json::parse(seenBody), (json{{"args", nullptr}}));
}

TEST_F(HttpBackendTransportTest, AnErrorAnswerAndAnUnreachableBackendBecomeErrorRecords) {
    backend.server.Post("/v1/auth/email", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_content(R"({"code":1142,"error":"InvalidEmailOrPassword","message":"no"})",
                        "application/json");
    });
    backend.Start();

    HttpBackendTransport reachable(backend.url(), dispatcher);
    PlayFabManager manager(reachable, nullptr, DeviceInfo{});
    std::optional<PlayFabError> refused;
    manager.LoginWithEmail("a@b.it", "wrong", {}, [&](const PlayFabError& e) { refused = e; });
    ASSERT_TRUE(RunFramesUntil([&] { return refused.has_value(); }));
    ASSERT_TRUE(refused);
    // The number comes from the code in the JSON body, not from the HTTP status 401.
    EXPECT_EQ(refused->Error, 1142);

    // The address is read while the server still runs; stopping it afterwards leaves a well-formed
    // URL where nobody listens.
    const std::string closedUrl = backend.url();
    backend.Stop();
    HttpBackendTransport unreachable(closedUrl, dispatcher);
    PlayFabManager offline(unreachable, nullptr, DeviceInfo{});
    std::optional<PlayFabError> failed;
    offline.LoginAsGuest({}, [&](const PlayFabError& e) { failed = e; });
    ASSERT_TRUE(RunFramesUntil([&] { return failed.has_value(); }));
    ASSERT_TRUE(failed);
    // No answer means no body to take a code from, so the client supplies its own, and the failure
    // still arrives through the dispatcher like any other result.
    EXPECT_EQ(failed->Error, 2);
}

} // namespace
