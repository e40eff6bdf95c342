// What several servers on one database must count and do together: login limits that hold across
// instances and restarts, the client address a proxy forwards (only from a trusted proxy), and
// leases that give shared work to one server at a time.

#include "server/auth/RateLimiter.h"
#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>

namespace server::test {
namespace {

class SharedLimitsTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        first = TestServer::Start(GetParam(), whyNot, Limited);
        if (!first)
            GTEST_SKIP() << whyNot;
    }

    static void Limited(ServerOptions& options) { options.auth.loginsPerAddress = {3, 60}; }

    static int DeviceLogin(const TestServer& server, const std::string& device, const Headers& headers = {}) {
        return server.Request("POST", "/v1/auth/device", nlohmann::json{{"device_id", device}}.dump(), headers)
            .status;
    }

    std::unique_ptr<TestServer> first;
};

TEST_P(SharedLimitsTest, CountsInWindowsPerScopeAndKey) {
    Store& store = first->server().store();
    RateLimiter limiter(store, "test", {2, 60});
    EXPECT_EQ(limiter.Hit("a", 1000), 0);
    EXPECT_EQ(limiter.Hit("a", 1001), 0);
    EXPECT_EQ(limiter.Hit("a", 1010), 50);
    EXPECT_EQ(limiter.Blocked("a", 1010), 50);
    EXPECT_EQ(limiter.Hit("b", 1010), 0);                        // another key has its own count
    EXPECT_EQ(RateLimiter(store, "other", {2, 60}).Hit("a", 1010), 0); // and another scope
    EXPECT_EQ(limiter.Hit("a", 1060), 0);                        // a new window
    EXPECT_EQ(limiter.Blocked("a", 1061), 0);
    EXPECT_EQ(limiter.Hit("a", 1061), 0);
    EXPECT_GT(limiter.Hit("a", 1062), 0);
    limiter.Forget("a");
    EXPECT_EQ(limiter.Blocked("a", 1062), 0);
    RateLimiter unlimited(store, "test", {0, 60});
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(unlimited.Hit("c", 1), 0);
    // Old windows are swept; a current one stays.
    EXPECT_EQ(limiter.Hit("d", 1070), 0);
    EXPECT_EQ(store.DeleteAttemptsBefore(1060), 2);
    EXPECT_FALSE(store.FindAttempts("test", "b"));
    EXPECT_TRUE(store.FindAttempts("test", "d"));
}

TEST_P(SharedLimitsTest, LoginLimitHoldsAcrossInstancesAndRestarts) {
    auto second = first->Beside(Limited);
    EXPECT_EQ(DeviceLogin(*first, "a"), 200);
    EXPECT_EQ(DeviceLogin(*second, "b"), 200);
    EXPECT_EQ(DeviceLogin(*first, "c"), 200);
    EXPECT_EQ(DeviceLogin(*second, "d"), 429); // the fourth attempt from this address, on either
    second->server().Stop();
    auto restarted = first->Beside(Limited);
    EXPECT_EQ(DeviceLogin(*restarted, "e"), 429);
}

TEST_P(SharedLimitsTest, ForwardedHeaderCountsOnlyFromATrustedProxy) {
    // From a peer that is not a trusted proxy, a new X-Forwarded-For per attempt changes nothing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DeviceLogin(*first, "u" + std::to_string(i), {{"X-Forwarded-For", "10.0.0." + std::to_string(i)}}),
                  200);
    }
    EXPECT_EQ(DeviceLogin(*first, "u9", {{"X-Forwarded-For", "10.0.0.9"}}), 429);
    EXPECT_EQ(DeviceLogin(*first, "u8"), 429);

    // Behind a trusted proxy each forwarded client has its own count: the last entry, the one
    // the proxy wrote, whatever the client put before it.
    auto proxied = first->Beside([](ServerOptions& options) {
        Limited(options);
        options.http.trustedProxies = {"127.0.0.1"};
    });
    const Headers client = {{"X-Forwarded-For", "203.0.113.7"}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(DeviceLogin(*proxied, "p" + std::to_string(i), client), 200);
    EXPECT_EQ(DeviceLogin(*proxied, "p3", client), 429);
    EXPECT_EQ(DeviceLogin(*proxied, "p4", {{"X-Forwarded-For", "198.51.100.1, 203.0.113.7"}}), 429);
    EXPECT_EQ(DeviceLogin(*proxied, "p5", {{"X-Forwarded-For", "203.0.113.7, 203.0.113.8"}}), 200);
}

TEST_P(SharedLimitsTest, LeaseGoesToOneHolderUntilItRunsOut) {
    Store& store = first->server().store();
    auto second = first->Beside();
    EXPECT_TRUE(store.TakeLease("job", "one", 1000, 600));
    EXPECT_FALSE(second->server().store().TakeLease("job", "two", 1001, 600));
    EXPECT_FALSE(store.TakeLease("job", "one", 1599, 600));
    EXPECT_TRUE(store.TakeLease("other-job", "two", 1001, 600));
    EXPECT_TRUE(second->server().store().TakeLease("job", "two", 1600, 600));
    EXPECT_FALSE(store.TakeLease("job", "one", 1601, 600));
}

INSTANTIATE_TEST_SUITE_P(Backends, SharedLimitsTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
