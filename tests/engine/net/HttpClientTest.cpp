/*
 * Sends real HTTP requests to a server on the loopback address and checks how the outcome comes
 * back. The client does its work in the background and posts the result to the dispatcher, so a
 * callback runs only while the test pumps. Routes are added before the server starts, and the
 * client is created after that because it needs the port in the URL. Handlers run on server
 * threads, so those that wait for the test use a mutex and a condition variable.
 */
#include "engine/net/HttpClient.h"

#include "LoopbackServer.h"
#include "engine/core/Dispatcher.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

class HttpClientTest : public ::testing::Test {
protected:
    // The frame loop's job step until done() or a few seconds have passed.
    ::testing::AssertionResult PumpUntil(const support::Condition& done) {
        return support::JobsUntil(*dispatcher, done, support::PumpLimit::Seconds(5), 20ms);
    }
    // The job step for a while, for what must not arrive.
    void PumpFor(std::chrono::milliseconds time) {
        (void)support::JobsUntil(
            *dispatcher, [] { return false; }, {time}, 20ms);
    }

    std::shared_ptr<engine::Dispatcher> dispatcher = std::make_shared<engine::Dispatcher>();
    LoopbackServer backend;
};

TEST_F(HttpClientTest, AJsonRequestCarriesItsHeadersAndTheAnswerArrivesOnTheMainThread) {
    // Filled on a server thread and read only after the answer has arrived, when the handler is
    // done with them.
    httplib::Headers seen;
    std::string seenBody;
    backend.server.Post("/base/v1/functions/buyHero",
                        [&](const httplib::Request& req, httplib::Response& res) {
                            seen = req.headers;
                            seenBody = req.body;
                            res.status = 200;
                            res.set_content(R"({"result":{"Coins":5}})", "application/json");
                        });
    backend.Start();
    // The base ends with a slash and the path below starts with one. The route matches only if
    // they are joined with a single slash, as /base/v1/functions/buyHero.
    engine::HttpClient http(backend.url() + "/base/", dispatcher);
    int responses = 0, errors = 0;
    bool onMain = false;
    HttpResponse got;
    http.Send(
        HttpRequest::Json("POST", "/v1/functions/buyHero", {{"args", {{"HeroId", "corvo"}}}},
                          {{"Authorization", "Bearer tok"}, {"Idempotency-Key", "k-1"}}),
        [&](const HttpResponse& r) {
            ++responses;
            onMain = dispatcher->IsMainThread();
            got = r;
        },
        [&](const HttpError&) { ++errors; });
    EXPECT_EQ(responses, 0) << "nothing runs before the frame loop's job step";
    // Waiting for the sum ends the wait on an error too, so a failure shows in the counts without
    // running into the time limit.
    ASSERT_TRUE(PumpUntil([&] { return responses + errors > 0; }));
    PumpFor(200ms); // nothing more may come
    ASSERT_EQ(responses, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.Json().value()["result"]["Coins"], 5);
    // Asked for in lower case although the server sends Content-Type, since header names ignore
    // case.
    EXPECT_EQ(got.Header("content-type"), "application/json");
    // Compared as parsed JSON, so spacing and key order do not matter.
    EXPECT_EQ(nlohmann::json::parse(seenBody), (nlohmann::json{{"args", {{"HeroId", "corvo"}}}}));
    EXPECT_EQ(seen.find("Authorization")->second, "Bearer tok");
    EXPECT_EQ(seen.find("Idempotency-Key")->second, "k-1");
    EXPECT_EQ(seen.find("Content-Type")->second, "application/json");
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerNotATransportFailure) {
    backend.server.Get("/v1/profile", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_content(R"({"code":1074,"error":"NotAuthenticated","message":"no session"})",
                        "application/json");
    });
    backend.Start();
    engine::HttpClient http(backend.url(), dispatcher);
    std::optional<HttpResponse> got;
    // A 401 reaches the response callback with its body intact. The error callback is kept for
    // requests that got no answer, so here it fails the test.
    http.Send(
        {.method = "GET", .path = "/v1/profile"}, [&](const HttpResponse& r) { got = r; },
        [&](const HttpError& e) { ADD_FAILURE() << e.message; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->status, 401);
    EXPECT_EQ(got->Json().value()["code"], 1074);
}

TEST_F(HttpClientTest, TransportFailuresBecomeErrorCodeTwo) {
    std::mutex m;
    std::condition_variable released;
    bool release = false;
    backend.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(m);
        // Holds the answer back well past the client's 150 ms timeout. The 5 s bound lets the
        // handler finish even if no release comes.
        released.wait_for(lock, 5s, [&] { return release; });
        res.set_content("late", "text/plain");
    });
    backend.Start();
    // Started and stopped again to get a port that was free a moment ago and has no listener now.
    LoopbackServer closed;
    closed.Start();
    const std::string closedUrl = closed.url();
    closed.Stop();

    struct Case {
        std::string baseUrl;
        std::string path;
        std::chrono::milliseconds timeout;
    } cases[] = {
        {closedUrl, "/v1/profile", 2000ms},  // nobody listens
        {backend.url(), "/slow", 150ms},     // no answer in time
        {"ftp://example.com", "/x", 2000ms}, // not a usable URL
        {"http://", "/x", 2000ms},
    };
    for (const Case& c : cases) {
        engine::HttpClient http(c.baseUrl, dispatcher);
        std::optional<HttpError> error;
        // Both callbacks count, so a request that reported an error and a response would show as
        // 2.
        int calls = 0;
        HttpRequest req{.method = "GET", .path = c.path};
        req.timeout = c.timeout;
        http.Send(
            req, [&](const HttpResponse&) { ++calls; },
            [&](const HttpError& e) {
                ++calls;
                error = e;
            });
        ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1) << c.baseUrl;
        ASSERT_TRUE(error) << c.baseUrl;
        // A refused connection, a timeout and an unusable URL all give the same code, and the
        // message carries the difference.
        EXPECT_EQ(error->code, 2);
        EXPECT_FALSE(error->message.empty());
    }
    {
        std::lock_guard lock(m);
        // Set under the mutex so the waiting handler cannot miss it. Without the release, stopping
        // the server would have to wait for the handler's own time limit.
        release = true;
    }
    released.notify_all();
}

TEST_F(HttpClientTest, NoCallbackRunsOnceTheClientIsGoneEvenForARequestInFlight) {
    std::mutex m;
    std::condition_variable cv;
    bool arrived = false, release = false;
    backend.server.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(m);
        // Tells the test that the first request has reached the server, so the client is destroyed
        // while that request is truly in flight.
        arrived = true;
        cv.notify_all();
        cv.wait_for(lock, 5s, [&] { return release; });
        res.set_content("late", "text/plain");
    });
    backend.Start();
    auto owner = std::make_unique<int>(0); // what a screen's callback would point at
    {
        // The 1 allows a single request at a time, which keeps the second one in the queue while
        // the first hangs.
        engine::HttpClient http(backend.url(), dispatcher, 1);
        // The pointer stays valid for the whole test, so a stray callback shows up as a nonzero
        // count and not as a crash.
        int* target = owner.get();
        http.Send(
            {.method = "GET", .path = "/hang"}, [target](const HttpResponse&) { ++*target; },
            [target](const HttpError&) { ++*target; });
        http.Send(
            {.method = "GET", .path = "/hang"}, [target](const HttpResponse&) { ++*target; },
            [target](const HttpError&) { ++*target; }); // still queued behind the first
        // Declared after the client and so released before it: the mutex is free again while the
        // client's destructor runs.
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return arrived; }));
    }
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    // The held answer has been let go by now, and this gives a late callback time to show itself.
    PumpFor(300ms);
    EXPECT_EQ(*owner, 0);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetExactlyOneAnswer) {
    // Atomic because the server may handle several requests at once on different threads.
    std::atomic<int> served{0};
    backend.server.Post("/v1/events", [&](const httplib::Request& req, httplib::Response& res) {
        ++served;
        res.status = 204;
    });
    backend.Start();
    engine::HttpClient http(backend.url(), dispatcher, 3);
    constexpr int N = 24;
    std::vector<int> answers(N, 0);
    for (int i = 0; i < N; ++i) {
        // Each outcome adds a different amount: 1 for a 204, 100 for another status, 1000 for an
        // error. A slot holding 1 therefore means one good answer and nothing else, while 2 would
        // be a repeated answer and 1001 an answer plus an error.
        http.Send(
            HttpRequest::Json("POST", "/v1/events", {{"i", i}}),
            [&, i](const HttpResponse& r) { answers[i] += r.status == 204 ? 1 : 100; },
            [&, i](const HttpError&) { answers[i] += 1000; });
    }
    // Both counts must be zero, since a request the client has finished with may still have its
    // callback waiting in the dispatcher.
    ASSERT_TRUE(PumpUntil([&] { return http.pendingCount() == 0 && dispatcher->pendingCount() == 0; }));
    EXPECT_EQ(answers, std::vector<int>(N, 1));
    EXPECT_EQ(served.load(), N);
}

} // namespace
