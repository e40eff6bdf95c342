#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>

namespace server::test {
namespace {

class LoginTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        server = TestServer::Start(GetParam(), whyNot);
        if (!server)
            GTEST_SKIP() << whyNot;
    }
    std::unique_ptr<TestServer> server;
};

TEST_P(LoginTest, DeviceLoginCreatesOnceAndTheSessionReadsTheProfile) {
    const nlohmann::json body = {{"device_id", "dev-A"}, {"device_model", "pc"}, {"os", "linux"}};
    auto first = server->Post("/v1/auth/device", body);
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_TRUE(first.body["newly_created"].get<bool>());
    auto second = server->Post("/v1/auth/device", body);
    ASSERT_EQ(second.status, 200);
    EXPECT_FALSE(second.body["newly_created"].get<bool>());
    EXPECT_EQ(second.body["player_id"], first.body["player_id"]);
    EXPECT_NE(second.body["session_token"], first.body["session_token"]);

    auto profile = server->Get("/v1/profile", second.body["session_token"]);
    ASSERT_EQ(profile.status, 200);
    EXPECT_EQ(profile.body["player_id"], first.body["player_id"]);
    EXPECT_EQ(profile.body["display_name"], "");
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
