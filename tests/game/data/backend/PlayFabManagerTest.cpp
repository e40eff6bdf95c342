/*
 * Exercises the manager against a fake transport that records requests in `sent` and holds answers
 * back until DeliverAll, so a test can check what happened before and after an answer arrived. A
 * typical test registers an answer per route with On or OnFunction, makes a call, delivers, then
 * reads the requests and the callback counts. The first tests cover logins, stored credentials and
 * the mapping of bad answers to error records. The later ones cover cloud functions: their session
 * and key headers, the retry of changing calls, and what happens when the manager is destroyed
 * first. The last ones check three static or free helpers that need no transport.
 */
#include "game/data/backend/PlayFabManager.h"

#include "tests/game/data/backend/FakeBackendTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>

using namespace Halvane;
using namespace testing_backend;
using nlohmann::json;

namespace {

// Shared answer for the login routes. Its token is what later requests must show as "Bearer
// tok-secret", so changing it here means changing those expectations too.
const json LOGGED_IN = {{"player_id", "p1"}, {"session_token", "tok-secret"}, {"newly_created", true}};

// Counts callback runs and keeps the last error. The counts matter as much as the error: a test
// can tell a callback that ran twice from one that ran once.
struct Outcome {
    int successes = 0;
    int failures = 0;
    PlayFabError error;
    PlayFabManager::SuccessCallback Success() {
        // The lambda holds `this`, so the Outcome has to stay in place, neither moved nor
        // destroyed, until the backend has delivered everything.
        return [this] { ++successes; };
    }
    PlayFabManager::FailCallback Fail() {
        return [this](const PlayFabError& e) {
            ++failures;
            error = e;
        };
    }
};

// Stores writes in a plain map, so a test can compare the whole content at once. An unexpected
// extra key then fails the comparison as surely as a missing one.
struct MapCredentials : CredentialsStore {
    std::map<std::string, std::string> values;
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
};

// Members are built in declaration order, and the manager takes the transport in its constructor,
// so `backend` must stay above `manager`. Tests that need several rounds or a shorter lifetime
// declare locals of the same names, which hide these.
class PlayFabManagerTest : public ::testing::Test {
protected:
    FakeBackendTransport backend;
    PlayFabManager manager{backend, nullptr, DeviceInfo{"device-1", "x86_64", "Linux 6.1"}};
    Outcome outcome;
};

// ---- guest login: the display-name rule --------------------------------------------------------

TEST_F(PlayFabManagerTest, GuestLoginOnNewDeviceNamesThePlayerBeforeSucceeding) {
    backend.On("POST /v1/auth/device", Ok(LOGGED_IN));
    // A name made only of spaces has to count as no name. With "Ada" here the chain would end
    // after this step and the PUT would never be sent.
    backend.On("GET /v1/profile", Ok({{"player_id", "p1"}, {"display_name", "  "}}));
    bool nameSetBeforeSuccess = false;
    // This handler runs while the PUT is being answered, so a success count still at 0 proves that
    // the caller is not told before the name is stored.
    backend.On("PUT /v1/profile/display-name", [&](const SentRequest& request) {
        nameSetBeforeSuccess = outcome.successes == 0;
        return Ok({{"display_name", request.Body()["display_name"]}});
    });

    manager.LoginAsGuest(outcome.Success(), outcome.Fail());
    EXPECT_EQ(outcome.successes, 0) << "the callback must run later, not inside the call";
    backend.DeliverAll();

    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_TRUE(nameSetBeforeSuccess);
    // ASSERT rather than EXPECT, because the lines below index sent[0] to sent[2] and must not run
    // on a shorter list.
    ASSERT_EQ(backend.Routes(), (std::vector<std::string>{"POST /v1/auth/device", "GET /v1/profile",
                                                          "PUT /v1/profile/display-name"}));
    EXPECT_EQ(backend.sent[0].Body(),
              (json{{"device_id", "device-1"}, {"device_model", "x86_64"}, {"os", "Linux 6.1"}}));
    // The device login is what obtains the token, so it goes out without one; the two profile
    // requests after it must carry it.
    EXPECT_EQ(backend.sent[0].Header("Authorization"), "");
    EXPECT_EQ(backend.sent[1].Header("Authorization"), "Bearer tok-secret");
    EXPECT_EQ(backend.sent[2].Header("Authorization"), "Bearer tok-secret");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with player-". The rest of the name depends on the clock and is not compared.
    EXPECT_EQ(backend.sent[2].Body()["display_name"].get<std::string>().rfind("player-", 0), 0u);
    EXPECT_TRUE(manager.HasSession());
}

TEST_F(PlayFabManagerTest, TheSessionListenerHearsEachLoginBeforeItsSuccessAndNeverAFailedOne) {
    std::vector<std::string> heard;
    // Each entry joins the token with the success count at that moment. "tok-secret@0" therefore
    // means the listener ran while no success had been reported; had it run afterwards, the entry
    // would end in @1.
    manager.SetSessionListener(
        [&](const std::string& token) { heard.push_back(token + "@" + std::to_string(outcome.successes)); });
    backend.On("POST /v1/auth/email", Ok(LOGGED_IN));
    manager.LoginWithEmail("a@b.it", "pw1234", outcome.Success(), outcome.Fail());
    backend.DeliverAll();
    // Registering a route again replaces its answer, so the second login fails. The list must then
    // still hold one entry and the success count must stay at 1.
    backend.On("POST /v1/auth/email", Unreachable());
    manager.LoginWithEmail("a@b.it", "pw1234", outcome.Success(), outcome.Fail());
    backend.DeliverAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"tok-secret@0"}));
    EXPECT_EQ(outcome.successes, 1);
}

TEST_F(PlayFabManagerTest, GuestLoginKeepsAnExistingName) {
    backend.On("POST /v1/auth/device", Ok(LOGGED_IN));
    backend.On("GET /v1/profile", Ok({{"player_id", "p1"}, {"display_name", "Ada"}}));

    manager.LoginAsGuest(outcome.Success(), outcome.Fail());
    backend.DeliverAll();

    EXPECT_EQ(outcome.successes, 1);
    // The absent PUT is the point of this test: a player's chosen name must not be overwritten by
    // a generated one.
    EXPECT_EQ(backend.Routes(), (std::vector<std::string>{"POST /v1/auth/device", "GET /v1/profile"}));
}

TEST_F(PlayFabManagerTest, GuestLoginFailsWhenAnyOfItsThreeStepsFails) {
    // One refusal serves all three rounds. Its code 1002 has to come through unchanged whichever
    // step it hits.
    const auto refused = Fails(403, R"({"code":1002,"error":"AccountBanned","message":"banned"})");
    struct Case {
        const char* failingRoute;
        int expectedCode;
    };
    for (const Case& c : {Case{"POST /v1/auth/device", 1002}, Case{"GET /v1/profile", 1002},
                          Case{"PUT /v1/profile/display-name", 1002}}) {
        // A fresh transport, manager and outcome per round, so that no session or count from one
        // failing step carries over to the next.
        FakeBackendTransport backend;
        PlayFabManager manager{backend, nullptr, DeviceInfo{"device-1", "m", "os"}};
        Outcome outcome;
        backend.On("POST /v1/auth/device", Ok(LOGGED_IN));
        // The empty name keeps the third step in the chain. With a real name the display-name
        // route would not be called and its round could not fail.
        backend.On("GET /v1/profile", Ok({{"display_name", ""}}));
        backend.On("PUT /v1/profile/display-name", Ok({{"display_name", "x"}}));
        // Must come after the three good answers: it replaces the one for the failing route, while
        // the steps before it still succeed.
        backend.On(c.failingRoute, refused);

        manager.LoginAsGuest(outcome.Success(), outcome.Fail());
        backend.DeliverAll();

        EXPECT_EQ(outcome.successes, 0) << c.failingRoute;
        // Exactly one failure: the chain stops at the failing step and reports it once, with no
        // later step adding its own report.
        EXPECT_EQ(outcome.failures, 1) << c.failingRoute;
        EXPECT_EQ(outcome.error.Error, c.expectedCode) << c.failingRoute;
    }
}

// ---- credentials: remembered after success only ------------------------------------------------

TEST(PlayFabManagerCredentials, EmailLoginsRememberTheCredentialsOnlyWhenTheySucceed) {
    const auto rejected = Fails(401, R"({"code":1142,"error":"InvalidEmailOrPassword","message":"no"})");
    struct Case {
        const char* name;
        const char* route;
        BackendResponse answer;
        bool remembered;
    };
    // Both email routes appear with one accepted and one failed answer. The failures differ on
    // purpose: one is a refusal by the backend, the other no answer at all, and neither may leave
    // anything stored.
    const Case cases[] = {
        {"login accepted", "POST /v1/auth/email", Ok(LOGGED_IN), true},
        {"login refused", "POST /v1/auth/email", rejected, false},
        {"registration accepted", "POST /v1/auth/register", Ok(LOGGED_IN), true},
        {"registration unreachable", "POST /v1/auth/register", Unreachable(), false},
    };
    for (const auto& c : cases) {
        FakeBackendTransport backend;
        MapCredentials credentials;
        PlayFabManager manager{backend, &credentials, DeviceInfo{"device-1", "m", "os"}};
        backend.On(c.route, c.answer);
        std::map<std::string, std::string> seenAtSuccess;
        // Copies the map at the moment of success. Looking at it only after DeliverAll could not
        // tell whether the credentials were written before or after the callback.
        auto onSuccess = [&] { seenAtSuccess = credentials.values; };
        // Wrapped in std::string so that the text is compared; two `const char*` would be compared
        // by address.
        if (std::string(c.route) == "POST /v1/auth/email") {
            // The failure callback is left empty, so the refused rounds also need the manager to
            // cope with having nobody to tell.
            manager.LoginWithEmail("ada@halvane.it", "s3cret!", onSuccess, {});
        } else {
            manager.RegisterUserWithEmailAddress("ada@halvane.it", "s3cret!", onSuccess, {});
        }
        EXPECT_TRUE(credentials.values.empty()) << c.name << ": nothing before the answer";
        backend.DeliverAll();

        const std::map<std::string, std::string> expected =
            c.remembered
                ? std::map<std::string, std::string>{{"Email", "ada@halvane.it"}, {"Password", "s3cret!"}}
                : std::map<std::string, std::string>{};
        EXPECT_EQ(credentials.values, expected) << c.name;
        if (c.remembered) {
            EXPECT_EQ(seenAtSuccess, expected) << c.name << ": remembered before the success callback";
        }
    }
}

TEST(PlayFabManagerCredentials, GuestLoginRemembersNothing) {
    FakeBackendTransport backend;
    MapCredentials credentials;
    PlayFabManager manager{backend, &credentials, DeviceInfo{"device-1", "m", "os"}};
    backend.On("POST /v1/auth/device", Ok(LOGGED_IN));
    // An existing name ends the chain here, so no answer for the display-name route is needed.
    backend.On("GET /v1/profile", Ok({{"display_name", "Ada"}}));
    int successes = 0;
    manager.LoginAsGuest([&] { ++successes; }, {});
    backend.DeliverAll();
    EXPECT_EQ(successes, 1);
    // A store is attached and the login succeeded, so the empty map shows that guest logins write
    // nothing, and not merely that there was nowhere to write.
    EXPECT_TRUE(credentials.values.empty());
}

TEST(PlayFabManagerCredentials, AppleIdentityTokenIsRememberedAfterTheExchange) {
    FakeBackendTransport backend;
    MapCredentials credentials;
    // The device info can stay empty because this login does not send it: the body checked below
    // holds the identity token and nothing else.
    PlayFabManager manager{backend, &credentials, DeviceInfo{}};
    backend.On("POST /v1/auth/apple", Ok(LOGGED_IN));
    // With both callbacks empty, the token must still be stored, so remembering it cannot depend
    // on the caller passing a success callback.
    manager.LoginWithAppleIdentityToken("eyJ.token", {}, {});
    backend.DeliverAll();
    EXPECT_EQ(backend.sent.at(0).Body(), (json{{"identity_token", "eyJ.token"}}));
    EXPECT_EQ(credentials.values, (std::map<std::string, std::string>{{"AppleTokenId", "eyJ.token"}}));
}

// ---- answers turned into error records ----------------------------------------------------------

TEST_F(PlayFabManagerTest, ErrorAnswersBecomeTheBackendErrorRecord) {
    struct Case {
        const char* name;
        BackendResponse response;
        int code;
    };
    // Three kinds of result: no answer gives 2, a body in the backend's error format gives its own
    // code, and anything that cannot be read as expected gives 1. The last group includes 2xx
    // answers: status 200 with broken JSON, and valid JSON that lacks the session token.
    const Case cases[] = {
        {"transport failure", Unreachable(), 2},
        {"protocol error body",
         Fails(401, R"({"code":1142,"error":"InvalidEmailOrPassword","message":"no"})"), 1142},
        {"proxy page", Fails(502, "<html>Bad gateway</html>"), 1},
        {"2xx that is not JSON", Fails(200, "{trunc"), 1},
        {"login answer without session", Ok({{"player_id", "p1"}}), 1},
    };
    for (const auto& c : cases) {
        FakeBackendTransport backend;
        PlayFabManager manager{backend, nullptr, DeviceInfo{}};
        Outcome outcome;
        backend.On("POST /v1/auth/email", c.response);
        manager.LoginWithEmail("a@b.it", "secret1", outcome.Success(), outcome.Fail());
        backend.DeliverAll();
        EXPECT_EQ(outcome.failures, 1) << c.name;
        EXPECT_EQ(outcome.successes, 0) << c.name;
        EXPECT_EQ(outcome.error.Error, c.code) << c.name;
        // Matters most for the last row, where the answer was a 2xx: without a token the manager
        // must not regard itself as logged in.
        EXPECT_FALSE(manager.HasSession()) << c.name;
    }
}

// "Password" stands before "Email" in the body, the reverse of alphabetical order. A plain
// nlohmann::json object sorts its keys, so reading the details through one would swap the two
// entries and fail this test.
TEST_F(PlayFabManagerTest, ErrorDetailsKeepTheBackendsOrder) {
    backend.On("POST /v1/auth/register",
               Fails(400, R"({"code":1000,"error":"InvalidParams","message":"bad",)"
                          R"("details":{"Password":["too short"],"Email":["not an address","taken"]}})"));
    manager.RegisterUserWithEmailAddress("x", "y", outcome.Success(), outcome.Fail());
    backend.DeliverAll();

    ASSERT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error.Error, 1000);
    EXPECT_EQ(outcome.error.ErrorMessage, "bad");
    // Guards the indexing below; an EXPECT would let the test go on and read past the end of a
    // shorter list.
    ASSERT_EQ(outcome.error.ErrorDetails.size(), 2u);
    EXPECT_EQ(outcome.error.ErrorDetails[0].first, "Password");
    EXPECT_EQ(outcome.error.ErrorDetails[1].first, "Email");
    EXPECT_EQ(outcome.error.ErrorDetails[1].second, (std::vector<std::string>{"not an address", "taken"}));
}

// Registration sends the generated name inside its single request, unlike the guest login, which
// sets it in a separate PUT after reading the profile.
TEST_F(PlayFabManagerTest, RegistrationSendsAGeneratedDisplayName) {
    backend.On("POST /v1/auth/register", Ok(LOGGED_IN));
    manager.RegisterUserWithEmailAddress("a@b.it", "secret1", outcome.Success(), outcome.Fail());
    backend.DeliverAll();

    EXPECT_EQ(outcome.successes, 1);
    const auto body = backend.sent.at(0).Body();
    EXPECT_EQ(body["email"], "a@b.it");
    EXPECT_EQ(body["password"], "secret1");
    EXPECT_EQ(body["display_name"].get<std::string>().rfind("player-", 0), 0u);
}

TEST_F(PlayFabManagerTest, AppleLoginOnThisPlatformSendsNothingAndFailsLaterWithAClearMessage) {
    manager.LoginWithApple("stored-token", outcome.Success(), outcome.Fail());
    EXPECT_EQ(outcome.failures, 0) << "the callback must run later, not inside the call";
    // No request went out, yet there is something to deliver: the failure itself is queued through
    // the transport, which keeps the rule that callbacks do not run inside the call.
    backend.DeliverAll();
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_EQ(outcome.successes, 0);
    ASSERT_EQ(outcome.failures, 1) << "the login screen's overlay waits for an answer";
    EXPECT_EQ(outcome.error.Error, 2010) << "the backend's AppleLoginUnavailable";
    EXPECT_EQ(outcome.error.ErrorName, "AppleLoginUnavailable");
    EXPECT_NE(outcome.error.ErrorMessage.find("Sign in with Apple"), std::string::npos) << outcome.error.ErrorMessage;
    EXPECT_FALSE(manager.HasSession());
}

// ---- cloud functions -----------------------------------------------------------------------------

TEST_F(PlayFabManagerTest, CloudFunctionRequestCarriesArgumentsSessionAndKey) {
    backend.On("POST /v1/auth/email", Ok(LOGGED_IN));
    backend.OnFunction("buyHero", json::object());
    backend.OnFunction("getLevels", json::object());
    // The login comes first so that a token exists for the function calls. It takes sent[0], which
    // is why the functions are checked at 1 and 2.
    manager.LoginWithEmail("a@b.it", "secret1", {}, {});
    backend.DeliverAll();

    manager.ExecuteCloudScript("buyHero",
                               json{{"CatalogVersion", "HeroesCatalog"}, {"CharacterName", "corvo"}}, {}, {});
    manager.ExecuteCloudScript("getLevels", std::nullopt, {}, {});
    backend.DeliverAll();

    ASSERT_EQ(backend.sent.size(), 3u);
    EXPECT_EQ(backend.sent[1].Body(),
              (json{{"args", {{"CatalogVersion", "HeroesCatalog"}, {"CharacterName", "corvo"}}}}));
    // Absent arguments are sent as an explicit null; the "args" member is still there.
    EXPECT_EQ(backend.sent[2].Body(), (json{{"args", nullptr}}));
    EXPECT_EQ(backend.sent[1].Header("Authorization"), "Bearer tok-secret");
    // Only the length is checked, 36 characters as in the text form of a UUID, because the key
    // differs on each run. The next line makes sure that two separate calls do not share one.
    EXPECT_EQ(backend.sent[1].Header("Idempotency-Key").size(), 36u);
    EXPECT_NE(backend.sent[1].Header("Idempotency-Key"), backend.sent[2].Header("Idempotency-Key"));
}

TEST_F(PlayFabManagerTest, AThrowingSuccessCallbackBecomesTheFailureAndKeepsItsChanges) {
    // The answer holds "Stats" but no "Paid", so the lookup in the callback gives nullptr and the
    // callback throws halfway through its work.
    backend.OnFunction("levelsUp", {{"Stats", {{"Atk", 10}}}});
    int coins = 500;
    manager.ExecuteCloudScript(
        "levelsUp", json::object(),
        [&](const ExecuteCloudScriptResult& result) {
            // Runs before the throw, so 500 - 120 = 380 must remain: the manager reports the
            // exception as a failure but undoes nothing the callback already did.
            coins -= 120;
            if (PlayFabManager::GetJsonCloudScriptResult(result.FunctionResult, "Paid") == nullptr) {
                throw std::runtime_error("missing key Paid");
            }
        },
        outcome.Fail());
    backend.DeliverAll();

    EXPECT_EQ(coins, 380);
    ASSERT_EQ(outcome.failures, 1);
    // The text of the exception's what() becomes the error message.
    EXPECT_EQ(outcome.error.ErrorMessage, "missing key Paid");
}

TEST_F(PlayFabManagerTest, AFunctionThatRefusedOnTheServerEndsInTheFailureCallback) {
    // The HTTP status is a success here; the refusal is only in the "error" member. The manager
    // has to look at that member before it picks a callback, and takes the error's name and
    // message from it.
    backend.On("POST /v1/functions/buyHero",
               Ok({{"result", nullptr}, {"error", {{"name", "NotEnoughCoins"}, {"message", "short"}}}}));
    bool succeeded = false;
    manager.ExecuteCloudScript(
        "buyHero", json::object(), [&](const ExecuteCloudScriptResult&) { succeeded = true; }, outcome.Fail());
    backend.DeliverAll();

    EXPECT_FALSE(succeeded) << "a purchase the server refused must not be applied";
    ASSERT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error.Error, PlayFabErrorCode::FUNCTION_FAILED);
    EXPECT_EQ(outcome.error.ErrorName, "NotEnoughCoins");
    EXPECT_EQ(outcome.error.ErrorMessage, "short");
}

TEST_F(PlayFabManagerTest, AbsentCallbacksAreSimplyNotCalled) {
    backend.OnFunction("initUserInternalData", json::object());
    backend.On("POST /v1/functions/getLevels", Unreachable());
    // Success with no success callback. The failure callback is given so that treating the missing
    // one as an error would show up in the count.
    manager.ExecuteCloudScript("initUserInternalData", std::nullopt, nullptr, outcome.Fail());
    manager.ExecuteCloudScript(
        "getLevels", std::nullopt, [&](const ExecuteCloudScriptResult&) { ++outcome.successes; }, nullptr);
    // The hardest of the three: the callback throws and there is no failure callback to receive
    // it, so the exception must end inside the manager and not escape from DeliverAll.
    manager.ExecuteCloudScript(
        "initUserInternalData", std::nullopt,
        [](const ExecuteCloudScriptResult&) { throw std::runtime_error("swallowed"); }, nullptr);
    backend.DeliverAll();
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(PlayFabManagerTest, AnAnswerArrivingAfterTheManagerIsGoneIsDropped) {
    FakeBackendTransport backend;
    backend.OnFunction("getLevels", json::object());
    bool called = false;
    {
        // The inner scope destroys the manager while its request is still unanswered. The
        // transport lives outside, so the answer does arrive, and handling it must not touch the
        // dead object or run either callback.
        PlayFabManager shortLived{backend, nullptr, DeviceInfo{}};
        shortLived.ExecuteCloudScript(
            "getLevels", std::nullopt, [&](const ExecuteCloudScriptResult&) { called = true; },
            [&](const PlayFabError&) { called = true; });
    }
    backend.DeliverAll();
    EXPECT_FALSE(called);
}

// ---- lost answers: the same key again, or at once for a read ------------------------------------

std::vector<std::string> KeysSent(const FakeBackendTransport& backend) {
    std::vector<std::string> keys;
    for (const auto& request : backend.sent) {
        keys.push_back(request.Header("Idempotency-Key"));
    }
    return keys;
}

TEST_F(PlayFabManagerTest, AChangingCallWhoseAnswersAreLostIsSentWithItsKeyAfterEachPauseThenFails) {
    using std::chrono::milliseconds;
    // The route stays unreachable, so the call runs through the whole default schedule: the first
    // send plus one after each of three pauses makes 4 requests.
    backend.On("POST /v1/functions/buyProductWithCurrency", Unreachable());
    manager.ExecuteCloudScript(
        "buyProductWithCurrency", json{{"ProductId", "coin1"}},
        [&](const ExecuteCloudScriptResult&) { ++outcome.successes; }, outcome.Fail(), "purchase-key-1");
    backend.DeliverAll();

    EXPECT_EQ(KeysSent(backend), std::vector<std::string>(4, "purchase-key-1"));
    EXPECT_EQ(backend.pauses,
              (std::vector<milliseconds>{milliseconds(500), milliseconds(1000), milliseconds(2000)}));
    EXPECT_EQ(outcome.successes, 0);
    ASSERT_EQ(outcome.failures, 1) << "the caller hears once, after the last try";
    EXPECT_EQ(outcome.error.Error, PlayFabErrorCode::CONNECTION_ERROR);
}

TEST_F(PlayFabManagerTest, AChangingCallSucceedsOnceWhenALaterTryIsAnswered) {
    int tries = 0;
    backend.On("POST /v1/functions/redeemDailyLoginReward", [&](const SentRequest&) {
        // Tries 1 and 2 are lost and the third is answered, so the default three pauses are not
        // used up.
        return ++tries < 3 ? Unreachable() : FunctionAnswers({{"RedeemedReward", {{"Coins", 100}}}});
    });
    int coins = 0;
    manager.ExecuteCloudScript(
        "redeemDailyLoginReward", std::nullopt,
        [&](const ExecuteCloudScriptResult& result) {
            coins += (*result.FunctionResult)["RedeemedReward"]["Coins"].get<int>();
        },
        outcome.Fail());
    backend.DeliverAll();

    // 100 and not a multiple of it: the reward is applied once however many times the request was
    // sent.
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(outcome.failures, 0);
    const auto keys = KeysSent(backend);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].size(), 36u) << "the overload without a key makes one";
    // Without a key from the caller, one is made per call, not per try, so all three requests
    // carry the same one.
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_EQ(keys[2], keys[0]);
}

// A retry needs two things together: a function that changes something, and an answer that leaves
// open whether the change happened. The rows break one condition at a time, and `sends` is 4 when
// both hold and 1 otherwise.
TEST_F(PlayFabManagerTest, OnlyALostAnswerOfAChangingCallIsTriedAgain) {
    const auto refused =
        Ok({{"result", nullptr}, {"error", {{"name", "NotEnoughGems"}, {"message", "short"}}}});
    struct Case {
        const char* name;
        const char* function;
        BackendResponse answer;
        std::size_t sends;
    };
    // No connection and statuses 502, 503 and 504 count as lost, even when the 503 carries a
    // well-formed error body. A 500, a 401 and a refusal inside a 200 are real answers and end the
    // call at once. An unknown function name is treated as changing.
    const Case cases[] = {
        {"no connection", "buyHero", Unreachable(), 4},
        {"bad gateway", "buyHero", Fails(502, "<html>Bad gateway</html>"), 4},
        {"unavailable", "buyHero", Fails(503, R"({"code":2008,"error":"ServiceUnavailable","message":"db"})"),
         4},
        {"gateway timeout", "buyHero", Fails(504, "<html>Gateway timeout</html>"), 4},
        {"a function nobody listed yet", "spendEverything", Unreachable(), 4},
        {"a read", "getLevels", Unreachable(), 1},
        {"the wheel's read", "getWheelRewardsList", Fails(504, ""), 1},
        {"a server fault", "buyHero", Fails(500, R"({"code":2007,"error":"InternalError","message":"x"})"),
         1},
        {"an expired session", "buyHero",
         Fails(401, R"({"code":2002,"error":"SessionExpired","message":"x"})"), 1},
        {"a refusal", "buyProductWithCurrency", refused, 1},
    };
    for (const auto& c : cases) {
        FakeBackendTransport backend;
        PlayFabManager manager{backend, nullptr, DeviceInfo{}};
        Outcome outcome;
        backend.On(std::string("POST /v1/functions/") + c.function, c.answer);
        manager.ExecuteCloudScript(c.function, json::object(), {}, outcome.Fail());
        backend.DeliverAll();
        EXPECT_EQ(backend.sent.size(), c.sends) << c.name;
        // One failure in each row, so the four-send calls do not report their earlier tries.
        EXPECT_EQ(outcome.failures, 1) << c.name;
    }
}

TEST_F(PlayFabManagerTest, TheRetryScheduleCanBeSetAndACallKeepsTheOneItStartedWith) {
    using std::chrono::milliseconds;
    backend.On("POST /v1/functions/obtainWheelReward", Unreachable());
    manager.SetRetryPauses({milliseconds(5)});
    manager.ExecuteCloudScript("obtainWheelReward", std::nullopt, {}, outcome.Fail());
    // Emptied while the first call is still unanswered. That call keeps the 5 ms schedule it
    // started with: one send, one pause, one retry, hence 2 requests.
    manager.SetRetryPauses({});
    backend.DeliverAll();
    EXPECT_EQ(backend.sent.size(), 2u);
    EXPECT_EQ(backend.pauses, (std::vector<milliseconds>{milliseconds(5)}));

    // Starts with the empty schedule, so it adds a single request to the 2 already counted and
    // fails on its first lost answer.
    manager.ExecuteCloudScript("obtainWheelReward", std::nullopt, {}, outcome.Fail());
    backend.DeliverAll();
    EXPECT_EQ(backend.sent.size(), 3u) << "no pauses: the first lost answer fails";
    EXPECT_EQ(outcome.failures, 2);
}

TEST_F(PlayFabManagerTest, ARetryCarriesTheSessionOfItsOwnTry) {
    backend.On("POST /v1/auth/email", Ok(LOGGED_IN));
    int tries = 0;
    backend.On("POST /v1/functions/claimLeaderboardPrize", [&](const SentRequest&) {
        return ++tries == 1 ? Unreachable() : FunctionAnswers({{"CoinsReward", 0}, {"GemsReward", 0}});
    });
    // Called before the login, so the first try has no token. The login is answered before the
    // retry goes out, and the retry must then read the session afresh instead of repeating the
    // headers of the first try.
    manager.ExecuteCloudScript("claimLeaderboardPrize", std::nullopt, {}, outcome.Fail());
    manager.LoginWithEmail("a@b.it", "secret1", {}, {});
    backend.DeliverAll();
    // Makes sure the last request really is the retry and not the login before its header is
    // checked.
    ASSERT_EQ(backend.Routes().back(), "POST /v1/functions/claimLeaderboardPrize");
    EXPECT_EQ(backend.sent.front().Header("Authorization"), "");
    EXPECT_EQ(backend.sent.back().Header("Authorization"), "Bearer tok-secret");
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(PlayFabManagerTest, ARetryWaitingWhenTheManagerGoesIsNeverSent) {
    FakeBackendTransport backend;
    backend.On("POST /v1/functions/buyHero", Unreachable());
    bool called = false;
    {
        PlayFabManager shortLived{backend, nullptr, DeviceInfo{}};
        shortLived.ExecuteCloudScript(
            "buyHero", json::object(), [&](const ExecuteCloudScriptResult&) { called = true; },
            [&](const PlayFabError&) { called = true; });
        // A control run: with the manager alive, the lost answers lead to 4 sends, which shows
        // that retries do happen in this setup.
        backend.DeliverAll();
        ASSERT_EQ(backend.sent.size(), 4u);
        shortLived.ExecuteCloudScript("buyHero", json::object(), {},
                                      [&](const PlayFabError&) { called = true; });
        // The control call has already reported its failure and set the flag, so it is cleared to
        // watch the second call alone.
        called = false;
        // The first answer arrives and asks for a pause; the manager goes before it ends.
    }
    backend.DeliverAll();
    // 4 sends from the first call plus the first try of the second make 5. A sixth would be a
    // retry outliving its manager.
    EXPECT_EQ(backend.sent.size(), 5u);
    EXPECT_FALSE(called);
}

TEST(IsChangingFunction, ReadsAreKnownByNameAndEverythingElseChanges) {
    for (const char* read : {"getGameSettings", "getHeroesCatalog", "getLevels", "getShopCatalog",
                             "getDailyLoginRewardsList", "getDailyQuestsList", "getWheelRewardsList",
                             "getLeaderboardCompleteData", "getUserLeaderboardPrizeToClaim"}) {
        EXPECT_FALSE(IsChangingFunction(read)) << read;
    }
    // The last two names state the default: a name that is not known as a read counts as changing,
    // and the match is case-sensitive, so "GetLevels" is not "getLevels". A new read function
    // therefore has to be made known, or it will be retried like a purchase.
    for (const char* change :
         {"initUserInternalData", "buyHero", "levelsUp", "buySkin", "buyPortrait", "equipPortrait",
          "buyProductWithCurrency", "gameWonStoryMode", "gameWonEndlessMode",
          "addCoinsForGameWonStoryModeBonus", "addCoinsForGameWonEndlessModeBonus", "redeemDailyLoginReward",
          "claimDailyQuestReward", "obtainWheelReward", "claimLeaderboardPrize", "somethingNew",
          "GetLevels"}) {
        EXPECT_TRUE(IsChangingFunction(change)) << change;
    }
}

TEST(GetJsonCloudScriptResult, AnswersNoneForAnAbsentResultOrAMissingKey) {
    const json result = {{"Paid", 10}, {"Nothing", nullptr}};
    const std::optional<json> present = result;
    const std::optional<json> absent;
    // A result that is absent and a result without the key give the same nullptr, so callers need
    // just one check.
    EXPECT_EQ(PlayFabManager::GetJsonCloudScriptResult(absent, "Paid"), nullptr);
    EXPECT_EQ(PlayFabManager::GetJsonCloudScriptResult(present, "Stats"), nullptr);
    const json* paid = PlayFabManager::GetJsonCloudScriptResult(present, "Paid");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(*paid, 10);
    // Passes the address of a plain json instead of an optional; both forms are accepted.
    EXPECT_EQ(PlayFabManager::GetJsonCloudScriptResult(&result, "paid"), nullptr)
        << "keys are case-sensitive";
}

// ---- display names -------------------------------------------------------------------------------

TEST(GenerateCustomDisplayName, WritesEachPartWithoutLeadingZeros) {
    using namespace std::chrono;
    struct Case {
        sys_days day;
        milliseconds time;
        const char* expected;
    };
    // The parts are year, month, day, hour, minute, second and millisecond, simply joined: 2021,
    // 3, 5, 9, 7, 4 and 32 give 20213597432. Midnight still writes a 0 for each of its four time
    // parts, which gives 2021110000.
    const Case cases[] = {
        {2021y / March / 5, hours(9) + minutes(7) + seconds(4) + milliseconds(32), "player-20213597432"},
        {2021y / January / 1, milliseconds(0), "player-2021110000"},
        {2026y / December / 31, hours(23) + minutes(59) + seconds(59) + milliseconds(999),
         "player-20261231235959999"},
    };
    for (const auto& c : cases) {
        // The moment is passed in rather than read from the clock, which is what makes an exact
        // comparison possible.
        const auto name = Halvane::PlayFabManager::GenerateCustomDisplayName(c.day + c.time);
        EXPECT_EQ(name, c.expected);
        // The last row is the longest a four-digit year can give: 7 characters for "player-" and
        // 17 digits make exactly 24, so a longer prefix would break the limit.
        EXPECT_LE(name.size(), 24u);
    }
}

} // namespace
