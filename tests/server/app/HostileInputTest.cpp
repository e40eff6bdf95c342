/*
 * Sends a table of malformed HTTP requests to a test server and checks the status, the numeric
 * code and, where a row names one, a key in the answer's details. The fixture starts a server on
 * the backend under test and logs in a guest, whose token goes out with the rows marked
 * authenticated. The rows share that one server and run in order, so a request that brought it
 * down would also fail the rows behind it and the health check at the end.
 */
#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>

namespace server::test {
namespace {

class HostileInputTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        server = TestServer::Start(GetParam(), whyNot);
        // Start hands back null and a reason when it has no server to give. GTEST_SKIP returns
        // from SetUp, which keeps the NewGuest call below from going through a null pointer.
        if (!server)
            GTEST_SKIP() << whyNot;
        token = server->NewGuest("dev-H");
    }
    std::unique_ptr<TestServer> server;
    std::string token;
};

TEST_P(HostileInputTest, EveryBadRequestIsRefusedWithItsCodeAndField) {
    struct Case {
        const char* what;
        std::string method, path, body;
        bool authenticated;
        int status;
        int code;
        std::string detail; // a details key the answer must hold, if any
        // The default lets a row stop at detail; the idempotency key row is the one that sends a
        // header of its own.
        Headers headers = {};
    };
    // The brackets balance, so these 40,000 characters are well-formed JSON. A parser that calls
    // itself once per level would go 20,000 calls deep before finding out that the body is no
    // object.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const std::vector<Case> cases = {
        {"not JSON", "POST", "/v1/auth/device", "device_id=x", false, 400, 1000, "Body"},
        {"truncated JSON", "POST", "/v1/auth/device", R"({"device_id":"x")", false, 400, 1000, "Body"},
        {"a list", "POST", "/v1/auth/device", "[]", false, 400, 1000, "Body"},
        {"deeply nested", "POST", "/v1/auth/device", deep, false, 400, 1000, "Body"},
        {"empty body", "POST", "/v1/auth/email", "", false, 400, 1000, "Body"},
        {"number id", "POST", "/v1/auth/device", R"({"device_id":5})", false, 400, 1000, "DeviceId"},
        {"empty id", "POST", "/v1/auth/device", R"({"device_id":""})", false, 400, 1000, "DeviceId"},
        {"null id", "POST", "/v1/auth/device", R"({"device_id":null})", false, 400, 1000, "DeviceId"},
        {"long id", "POST", "/v1/auth/device", R"({"device_id":")" + std::string(129, 'x') + R"("})", false,
         400, 1000, "DeviceId"},
        {"NUL in id", "POST", "/v1/auth/device", R"({"device_id":"a\u0000b"})", false, 400, 1000, "DeviceId"},
        {"bad UTF-8", "POST", "/v1/auth/device", "{\"device_id\":\"\xff\xfe\"}", false, 400, 1000, "Body"},
        {"unknown field", "POST", "/v1/auth/device", R"({"device_id":"x","admin":true})", false, 400, 1000,
         "Admin"},
        {"model of a list", "POST", "/v1/auth/device", R"({"device_id":"x","device_model":[1]})", false, 400,
         1000, "DeviceModel"},
        {"huge body", "POST", "/v1/auth/device", R"({"device_id":")" + std::string(70000, 'x') + R"("})",
         false, 413, 2005, ""},
        {"email of an object", "POST", "/v1/auth/email", R"({"email":{},"password":"secret1"})", false, 400,
         1000, "Email"},
        {"token of a number", "POST", "/v1/auth/apple", R"({"identity_token":1})", false, 400, 1000,
         "IdentityToken"},
        {"unknown route", "GET", "/v1/admin", "", false, 404, 2006, ""},
        {"wrong method", "GET", "/v1/auth/device", "", false, 404, 2006, ""},
        {"args of a text", "POST", "/v1/functions/getGameSettings", R"({"args":"x"})", true, 400, 1000,
         "Args"},
        {"args of a list", "POST", "/v1/functions/getGameSettings", R"({"args":[]})", true, 400, 1000,
         "Args"},
        {"extra field beside args", "POST", "/v1/functions/getGameSettings", R"({"args":null,"sudo":1})",
         true, 400, 1000, "Sudo"},
        {"argument of the wrong type", "POST", "/v1/functions/buyProductWithCurrency",
         R"({"args":{"ProductId":5}})", true, 400, 1000, "ProductId"},
        {"bad idempotency key",
         "POST",
         "/v1/functions/getGameSettings",
         R"({"args":null})",
         true,
         400,
         1000,
         "IdempotencyKey",
         {{"Idempotency-Key", "no spaces!"}}},
        {"events not a list", "POST", "/v1/events", R"({"events":{}})", true, 400, 1000, "Events"},
        {"event without name", "POST", "/v1/events", R"({"events":[{"at":"now"}]})", true, 400, 1000,
         "Events[0].Name"},
        {"event attributes of a text", "POST", "/v1/events", R"({"events":[{"name":"a","attributes":"x"}]})",
         true, 400, 1000, "Events[0].Attributes"},
        {"too many events", "POST", "/v1/events",
         [] {
             // Each of the 101 events has a valid name, which leaves their number as the reason
             // for the refusal.
             nlohmann::json events = nlohmann::json::array();
             for (int i = 0; i < 101; ++i)
                 events.push_back({{"name", "e"}});
             return nlohmann::json{{"events", events}}.dump();
         }(),
         true, 400, 1000, "Events"},
        {"display name of a number", "PUT", "/v1/profile/display-name", R"({"display_name":7})", true, 400,
         1000, "DisplayName"},
    };
    for (const auto& c : cases) {
        // The row is const and may bring its own headers, so the token is added to a copy.
        Headers headers = c.headers;
        if (c.authenticated)
            headers.emplace_back("Authorization", "Bearer " + token);
        auto answer = server->Request(c.method, c.path, c.body, headers);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.text.substr(0, 300);
        // An ASSERT, because value() below throws on anything but an object. A failure here ends
        // the whole test, not just this row.
        ASSERT_TRUE(answer.body.is_object()) << c.what << ": " << answer.text.substr(0, 300);
        // A missing code reads as 0, which no row expects, so it shows up as a mismatch and not as
        // an exception.
        EXPECT_EQ(answer.body.value("code", 0), c.code) << c.what << ": " << answer.text.substr(0, 300);
        EXPECT_TRUE(answer.body.contains("error") && answer.body.contains("message")) << c.what;
        if (!c.detail.empty()) {
            // The contains check comes first because operator[] on a non-const document would
            // insert a null for a missing key.
            EXPECT_TRUE(answer.body.contains("details") && answer.body["details"].contains(c.detail))
                << c.what << ": " << answer.text.substr(0, 300);
        }
    }
    // Still serving afterwards.
    EXPECT_EQ(server->Get("/healthz").status, 200);
}

// Runs the test once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, HostileInputTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
