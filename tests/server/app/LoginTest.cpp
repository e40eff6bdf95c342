/*
 * Drives the login routes of a test server over HTTP: device, email with registration, and Apple
 * tokens, together with the sessions they hand out. The fixture writes a key set made by
 * AppleTestKeys to a file and starts the server with it, so tokens signed in the tests can be
 * verified. Where HTTP cannot bring about or show a state, such as a ban, an expired session or
 * the stored columns, the tests go to the store or the database directly. Two tests start a second
 * server because they need other options than the fixture's.
 */
#include "server/auth/SessionTokens.h"
#include "support/TempFolder.h"
#include "tests/server/app/TestServer.h"
#include "tests/server/auth/AppleTestKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace server::test {
namespace {

// Seconds since the Unix epoch, used both for the claims of Apple tokens and for the times of
// stored sessions.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Members are destroyed in reverse order, so the server goes before the folder that holds its key
// file. Keep server declared after keysFolder.
class LoginTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        keysFile = keysFolder.path / "apple-keys.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the server below is given its path.
        std::ofstream(keysFile) << apple.KeySetJson();
        std::string whyNot;
        server = TestServer::Start(GetParam(), whyNot,
                                   [&](ServerOptions& options) { options.appleKeysFile = keysFile; });
        if (!server)
            GTEST_SKIP() << whyNot;
    }

    // Returns the answer unchecked, so that tests can use it for refusals as well as for
    // successes. The default name spares callers a field that has no part in what they check.
    HttpAnswer Register(const std::string& email, const std::string& password,
                        const std::string& name = "Reg") {
        return server->Post("/v1/auth/register",
                            {{"email", email}, {"password", password}, {"display_name", name}});
    }
    HttpAnswer Login(const std::string& email, const std::string& password) {
        return server->Post("/v1/auth/email", {{"email", email}, {"password", password}});
    }

    AppleTestKeys apple;
    support::TempFolder keysFolder{"apple-keys"};
    std::filesystem::path keysFile;
    std::unique_ptr<TestServer> server;
};

TEST_P(LoginTest, DeviceLoginCreatesOnceAndTheSessionReadsTheProfile) {
    // The same body is sent twice: the first call creates the player, the second must find it
    // again.
    const nlohmann::json body = {{"device_id", "dev-A"}, {"device_model", "pc"}, {"os", "linux"}};
    auto first = server->Post("/v1/auth/device", body);
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_TRUE(first.body["newly_created"].get<bool>());
    auto second = server->Post("/v1/auth/device", body);
    ASSERT_EQ(second.status, 200);
    EXPECT_FALSE(second.body["newly_created"].get<bool>());
    EXPECT_EQ(second.body["player_id"], first.body["player_id"]);
    // A second login opens a session of its own and does not hand the first token out again.
    EXPECT_NE(second.body["session_token"], first.body["session_token"]);

    // The newer token is used from here on, and it must lead to the player made by the first
    // login.
    const std::string token = second.body["session_token"];
    auto profile = server->Get("/v1/profile", token);
    ASSERT_EQ(profile.status, 200);
    EXPECT_EQ(profile.body["player_id"], first.body["player_id"]);
    EXPECT_EQ(profile.body["display_name"], "");

    auto renamed =
        server->Request("PUT", "/v1/profile/display-name", R"({"display_name":"player-20211100000"})",
                        {{"Authorization", "Bearer " + token}});
    ASSERT_EQ(renamed.status, 200) << renamed.text;
    EXPECT_EQ(renamed.body["display_name"], "player-20211100000");
    // Read back with a separate request, so the new name must have been kept and not merely echoed
    // in the answer to the PUT.
    EXPECT_EQ(server->Get("/v1/profile", token).body["display_name"], "player-20211100000");
    // Three spaces are not an empty string, yet they are refused just like a missing name, under
    // the DisplayName key.
    auto blank = server->Request("PUT", "/v1/profile/display-name", R"({"display_name":"   "})",
                                 {{"Authorization", "Bearer " + token}});
    EXPECT_EQ(blank.body["code"], 1000);
    EXPECT_TRUE(blank.body["details"].contains("DisplayName"));
}

// A guest login needs nothing but the device id, so whoever could read it in the database could
// play as that guest. Events come as the game's client sent them before: naming the device by it.
TEST_P(LoginTest, NoTableKeepsAGuestsDeviceIdInTheClearAndTheIdStillLogsIn) {
    // Two ids have the form of a UUID and one is plain words, so the check does not hang on one
    // shape of id.
    const std::vector<std::string> devices = {"3f2b7c1e-9a4d-4e1b-8c2f-0d9e8a7b6c5d",
                                              "6a1d0e2c-5b7f-4c3a-9e8d-1f2a3b4c5d6e", "a-guest-device-id"};
    std::vector<std::string> players;
    for (const auto& device : devices) {
        auto first = server->Post("/v1/auth/device", {{"device_id", device}});
        ASSERT_EQ(first.status, 200) << first.text;
        players.push_back(first.body["player_id"]);
        // Builds two events per device, both carrying the raw id under DeviceId; the second has a
        // Level as well, to show later that other attributes survive.
        const nlohmann::json events = {
            {"events",
             {{{"name", "GameStarted"}, {"attributes", {{"DeviceId", device}}}},
              {{"name", "GameWon"}, {"attributes", {{"DeviceId", device}, {"Level", "1"}}}}}}};
        auto sent = server->Post("/v1/events", events, first.body["session_token"]);
        ASSERT_EQ(sent.status, 204) << sent.text;
    }
    // Logs in again only after all three players exist, so an id has to pick its own player out of
    // several.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        auto again = server->Post("/v1/auth/device", {{"device_id", devices[i]}});
        ASSERT_EQ(again.status, 200) << again.text;
        EXPECT_EQ(again.body["player_id"], players[i]) << "the same device is the same player";
        EXPECT_EQ(again.body["newly_created"], false);
    }

    // Reads the columns straight from the database, since the server's answers would not show in
    // what form the id is stored.
    const auto logins = ReadColumn(server->DatabaseUrl(), "SELECT external_id FROM logins");
    const auto attributes = ReadColumn(server->DatabaseUrl(), "SELECT attributes FROM events");
    // Without these counts the two searches below would also pass on empty tables. Three devices
    // give 3 logins and, at two events each, 6 rows of attributes.
    ASSERT_EQ(logins.size(), devices.size());
    ASSERT_EQ(attributes.size(), 2 * devices.size());
    using Rows = std::vector<std::string>;
    // Looks for any of the raw ids inside the stored values, so an id embedded in a longer text is
    // found too. The expected result is an empty list.
    EXPECT_EQ(ValuesHoldingAny(server->DatabaseUrl(), "SELECT external_id FROM logins", devices), Rows{});
    EXPECT_EQ(ValuesHoldingAny(server->DatabaseUrl(), "SELECT attributes FROM events", devices), Rows{});
    for (const auto& row : attributes) {
        const auto kept = nlohmann::json::parse(row);
        EXPECT_TRUE(kept.contains("DeviceId")) << "the events still tell devices apart: " << row;
    }
    EXPECT_EQ(nlohmann::json::parse(attributes[1]).value("Level", ""), "1") << "other attributes stay";
}

TEST_P(LoginTest, RegisterThenLoginByEmailIgnoringCapitals) {
    // Capitals differ from the later login both before and after the @, so both halves of the
    // address have to be compared without regard to case.
    auto created = Register("New.Player@Example.com", "secret1", "Newbie");
    ASSERT_EQ(created.status, 200) << created.text;
    EXPECT_TRUE(created.body["newly_created"].get<bool>());
    auto login = Login("new.player@example.COM", "secret1");
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body["player_id"], created.body["player_id"]);
    EXPECT_FALSE(login.body["newly_created"].get<bool>());
    EXPECT_EQ(server->Get("/v1/profile", login.body["session_token"]).body["display_name"], "Newbie");
}

// Each refusal of the login screen's table, with its code and, for 1000, the detail keys.
TEST_P(LoginTest, EachRefusalAnswersItsCode) {
    // Must come before the table runs: the taken address and wrong password rows need this account
    // to exist.
    ASSERT_EQ(Register("taken@example.com", "secret1").status, 200);
    struct Case {
        const char* what;
        // A callable and not an answer, so that the request goes out when the loop reaches the row
        // and not while the table is being built.
        std::function<HttpAnswer()> send;
        int status;
        int code;
        // The full list of keys in sorted order, which is how nlohmann::json walks an object;
        // Email therefore stands before Password.
        std::vector<std::string> details;
    };
    // On registration one bad field has a code of its own, 1005 for the address and 1008 for a
    // password of 5 or 101 characters, while two bad fields together give 1000 with both keys.
    // Login answers 1000 even for a bad address alone. The taken address is sent in other capitals
    // than it was registered with and still conflicts.
    const std::vector<Case> cases = {
        {"register: bad address", [&] { return Register("no-at-sign", "secret1"); }, 400, 1005, {}},
        {"register: short password", [&] { return Register("a@example.com", "12345"); }, 400, 1008, {}},
        {"register: long password",
         [&] { return Register("a@example.com", std::string(101, 'p')); },
         400,
         1008,
         {}},
        {"register: both wrong", [&] { return Register("bad", "123"); }, 400, 1000, {"Email", "Password"}},
        {"register: taken address", [&] { return Register("TAKEN@example.com", "another1"); }, 409, 1046, {}},
        {"register: no display name",
         [&] {
             // Posts directly because Register sends a display name every time, and here the field
             // has to be absent.
             return server->Post("/v1/auth/register", {{"email", "b@example.com"}, {"password", "secret1"}});
         },
         400,
         1000,
         {"DisplayName"}},
        {"login: unknown address", [&] { return Login("nobody@example.com", "secret1"); }, 401, 1142, {}},
        {"login: wrong password", [&] { return Login("taken@example.com", "secret2"); }, 401, 1142, {}},
        {"login: bad address", [&] { return Login("bad", "secret1"); }, 400, 1000, {"Email"}},
        {"login: bad both", [&] { return Login("bad", "1"); }, 400, 1000, {"Email", "Password"}},
        {"login: password of a number",
         [&] {
             // The address is a registered one, so the type of the password is the one thing left
             // to refuse.
             return server->Post("/v1/auth/email", {{"email", "taken@example.com"}, {"password", 123456}});
         },
         400,
         1000,
         {"Password"}},
        {"apple: garbage token",
         [&] {
             return server->Post("/v1/auth/apple", {{"identity_token", "x.y.z"}});
         },
         401,
         2009,
         {}},
        {"apple: expired token",
         [&] {
             // The token is signed like the accepted ones but its claims are set two hours (7200
             // seconds) back, so the refusal rests on time and not on the signature.
             auto claims = AppleTestKeys::Claims("sub-old", Now() - 7200);
             return server->Post("/v1/auth/apple", {{"identity_token", apple.Sign(claims)}});
         },
         401,
         2009,
         {}},
    };
    for (const auto& c : cases) {
        auto answer = c.send();
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.text;
        EXPECT_EQ(answer.body.value("code", 0), c.code) << c.what << ": " << answer.text;
        // Stays empty when the answer has no details, which is what rows with an empty list
        // expect. Comparing whole lists also catches a key too many.
        std::vector<std::string> details;
        if (answer.body.contains("details")) {
            for (const auto& [key, value] : answer.body["details"].items())
                details.push_back(key);
        }
        EXPECT_EQ(details, c.details) << c.what;
        // Never a hint of which half was wrong, and never the password echoed back.
        EXPECT_EQ(answer.text.find("secret"), std::string::npos) << c.what;
    }
    // The two 1142 answers are the same text.
    EXPECT_EQ(Login("nobody@example.com", "secret1").text, Login("taken@example.com", "secret2").text);
}

TEST_P(LoginTest, AppleLoginCreatesTheAccountOnceForItsSubject) {
    // The subject in the claims, not an address or a name, is what ties this token to an account.
    const auto token = apple.Sign(AppleTestKeys::Claims("001234.apple", Now()));
    auto first = server->Post("/v1/auth/apple", {{"identity_token", token}});
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_TRUE(first.body["newly_created"].get<bool>());
    // Signs once more for the same subject in place of reusing the first token, as a later login
    // would.
    auto again = server->Post("/v1/auth/apple",
                              {{"identity_token", apple.Sign(AppleTestKeys::Claims("001234.apple", Now()))}});
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.body["player_id"], first.body["player_id"]);
    EXPECT_FALSE(again.body["newly_created"].get<bool>());
}

TEST_P(LoginTest, BannedAccountCannotLogInNorCallWithAnOldSession) {
    auto created = Register("banned@example.com", "secret1");
    ASSERT_EQ(created.status, 200);
    const std::string token = created.body["session_token"];
    // Sets the ban in the store the running server uses, after the session was issued, so both a
    // new login and an existing session can be tried against it.
    ASSERT_TRUE(server->server().store().SetBanned(created.body["player_id"], true));
    auto login = Login("banned@example.com", "secret1");
    EXPECT_EQ(login.status, 403);
    EXPECT_EQ(login.body["code"], 1002);
    // The old session was never checked before, so the ban shows at once.
    EXPECT_EQ(server->Get("/v1/profile", token).body["code"], 1002);
}

TEST_P(LoginTest, SessionsNeverIssuedOrExpiredAreRefused) {
    auto& store = server->server().store();
    const std::string token = server->NewGuest("dev-S");
    const std::string player = server->Get("/v1/profile", token).body["player_id"];
    // The store is keyed by the token's hash, while the client would send the token itself.
    // Created 100 seconds ago and expired 1 second ago, this session is known but out of date,
    // which sets it apart from one never issued.
    const std::string expired = NewSessionToken();
    store.InsertSession(TokenHash(expired), player, Now() - 100, Now() - 1);
    struct Case {
        const char* what;
        std::string authorization;
        int code;
    };
    // 2001 stands for no usable session and 2002 for one that has run out. The hash row makes sure
    // that a value copied from the sessions table does not work as a token.
    const std::vector<Case> cases = {
        {"no header", "", 2001},
        {"not bearer", "Basic " + token, 2001},
        {"never issued", "Bearer " + NewSessionToken(), 2001},
        {"the token's hash instead of the token", "Bearer " + TokenHash(token), 2001},
        {"expired", "Bearer " + expired, 2002},
    };
    for (const auto& c : cases) {
        Headers headers;
        // The row with an empty text sends no Authorization header at all, not an empty one.
        if (!c.authorization.empty())
            headers.emplace_back("Authorization", c.authorization);
        // Profile, function and event routes are each tried. One body serves both POST routes,
        // with args for the one and events for the other, so the refusal comes from the session
        // and not from a malformed body.
        for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
                 {"GET", "/v1/profile"}, {"POST", "/v1/functions/getGameSettings"}, {"POST", "/v1/events"}}) {
            auto answer = server->Request(method, path, R"({"args":null,"events":[]})", headers);
            EXPECT_EQ(answer.status, 401) << c.what << " " << path;
            EXPECT_EQ(answer.body.value("code", 0), c.code) << c.what << " " << path << ": " << answer.text;
        }
    }
    // The refused requests, one of which named this session's hash, must leave the valid session
    // working.
    EXPECT_EQ(server->Get("/v1/profile", token).status, 200);
}

TEST_P(LoginTest, AppleLoginWithoutKeysIsUnavailable) {
    std::string whyNot;
    // Started without the options callback, so it has no Apple key file, unlike the fixture's
    // server. The token sent is a good one; the missing keys alone lead to 503 in place of 401.
    auto plain = TestServer::Start(GetParam(), whyNot);
    ASSERT_TRUE(plain);
    auto answer =
        plain->Post("/v1/auth/apple", {{"identity_token", apple.Sign(AppleTestKeys::Claims("s", Now()))}});
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body["code"], 2010);
}

TEST_P(LoginTest, LoginRateLimitsPerAddressAndPerAccount) {
    std::string whyNot;
    // Small limits keep the test short: 8 attempts in 60 seconds for an address and 3 failures in
    // 900 seconds for an account.
    auto limited = TestServer::Start(GetParam(), whyNot, [](ServerOptions& options) {
        options.auth.loginsPerAddress = {8, 60};
        options.auth.failuresPerAccount = {3, 900};
    });
    ASSERT_TRUE(limited);
    // Registration counts towards the address limit. It is attempt 1, the wrong passwords are 2 to
    // 4, the blocked login is 5, the device logins are 6 to 8, and the last one is 9.
    ASSERT_EQ(limited
                  ->Post("/v1/auth/register",
                         {{"email", "v@example.com"}, {"password", "right1"}, {"display_name", "V"}})
                  .status,
              200);
    auto login = [&](const char* password) {
        return limited->Post("/v1/auth/email", {{"email", "v@example.com"}, {"password", password}});
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(login("wrong1").body["code"], 1142);
    // The account is now closed to every password, the right one too, for its window.
    auto blocked = login("right1");
    EXPECT_EQ(blocked.status, 429);
    EXPECT_EQ(blocked.body["code"], 2004);
    // The refusal must also tell the client how long to wait.
    EXPECT_FALSE(blocked.retryAfter.empty());
    // Attempts 6 to 8 from this address still pass the address limit; the ninth does not.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(limited->Post("/v1/auth/device", {{"device_id", "d" + std::to_string(i)}}).status, 200);
    // A device id not used before has no failures of its own, so this 429 can come only from the
    // address limit.
    auto flood = limited->Post("/v1/auth/device", {{"device_id", "d9"}});
    EXPECT_EQ(flood.status, 429);
    EXPECT_EQ(flood.body["code"], 2004);
}

// Runs each LoginTest once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, LoginTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
