/*
 * Runs functions against a started server and checks what each call leaves in the player's
 * document, the ledger and the metrics. The fixture registers four extra functions that change the
 * document and then fail, and creates one guest for the test. Calls go through the server's
 * routes, while the helpers read and write its store directly, so an answer can be compared with
 * what was stored. Most of the tests hold the runner to one rule: a call's changes are kept once
 * and as a whole, or not at all.
 */
#include "server/content/LoadContent.h"
#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace server::test {
namespace {

// Test-only functions: what the runner must do when a function changes the state and then fails.
FunctionOutcome ChangeThenThrow(FunctionContext& ctx, const nlohmann::json&) {
    // Changes both the document and the ledger, so that a runner keeping either of them after the
    // exception would be noticed.
    ctx.state["Currencies"]["CO"] = 999999;
    ctx.ledger.push_back({"CO", 999999, "test"});
    throw std::runtime_error("boom");
}

FunctionOutcome ChangeThenRefuse(FunctionContext& ctx, const nlohmann::json&) {
    ctx.state["Currencies"]["CO"] = 999999;
    ctx.ledger.push_back({"CO", 999999, "test"});
    FunctionOutcome outcome;
    // The change above is not withdrawn here; dropping it is left to the runner, which sees the
    // error.
    outcome.result = nullptr;
    outcome.error = FunctionError{"NotToday", "refused on purpose"};
    return outcome;
}

// Refuses with the document changed and no ledger row, and does not say whether it changed it.
FunctionOutcome ChangeQuietlyThenRefuse(FunctionContext& ctx, const nlohmann::json&) {
    ctx.state["Currencies"]["CO"] = 999999;
    FunctionOutcome outcome;
    outcome.result = nullptr;
    outcome.error = FunctionError{"NotToday", "refused on purpose"};
    return outcome;
}

FunctionOutcome ChangeThenInvalid(FunctionContext& ctx, const nlohmann::json&) {
    ctx.state["Currencies"]["CO"] = 999999;
    throw InvalidArgument("Amount", "must be small");
}

class FunctionCallTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        server = TestServer::Start(GetParam(), whyNot, [](ServerOptions& options) {
            options.extraFunctions["testChangeThenThrow"] = &ChangeThenThrow;
            options.extraFunctions["testChangeThenRefuse"] = &ChangeThenRefuse;
            options.extraFunctions["testChangeThenInvalid"] = &ChangeThenInvalid;
            options.extraFunctions["testChangeQuietlyThenRefuse"] = &ChangeQuietlyThenRefuse;
        });
        // A backend that cannot be started gives a null server and a reason. Skipping in SetUp
        // keeps the test body from running, so the bodies can use server without a check.
        if (!server)
            GTEST_SKIP() << whyNot;
        content = LoadContent(ContentDir());
        token = server->NewGuest("dev-F");
        ASSERT_FALSE(token.empty());
        player = server->Get("/v1/profile", token).body["player_id"];
        ASSERT_EQ(server->Call("initUserInternalData", nullptr, token).status, 200);
    }

    // Read from the store on each call, past any document the server keeps in memory.
    nlohmann::json State() { return nlohmann::json::parse(*server->server().store().State(player)); }
    std::int64_t Gems() { return State()["Currencies"]["GE"].get<std::int64_t>(); }
    std::int64_t Coins() { return State()["Currencies"]["CO"].get<std::int64_t>(); }

    // Sets the player's gems outside any function, as an operator's grant would.
    void SetGems(std::int64_t gems) {
        // Adds no ledger row, so after this the ledger no longer adds up to the gem balance; tests
        // that use both must look at new rows only.
        auto transaction = server->server().store().BeginPlayerTransaction(player, 1);
        auto state = nlohmann::json::parse(*transaction->LoadState());
        state["Currencies"]["GE"] = gems;
        transaction->SaveState(state.dump(), "");
        transaction->Commit();
    }

    // Dereferenced without a check: the tests need a pack named coin1 in the content.
    const CoinPackContent& Pack() { return *content.FindCoinPack("coin1"); }

    std::unique_ptr<TestServer> server;
    Content content;
    std::string token, player;
};

TEST_P(FunctionCallTest, ANewPlayersStartingBalancesOpenTheLedger) {
    std::map<std::string, std::int64_t> sums;
    for (const auto& row : server->server().store().Ledger(player)) {
        // No other function may have written a row, not even the one called in SetUp.
        EXPECT_EQ(row.function, "newPlayer");
        sums[row.currency] += row.delta;
    }
    EXPECT_EQ(sums["CO"], content.newPlayer.coins);
    EXPECT_EQ(sums["GE"], content.newPlayer.gems);
    EXPECT_EQ(sums["CO"], Coins());
    EXPECT_EQ(sums["GE"], Gems());
}

TEST_P(FunctionCallTest, ReadFunctionAnswersItsResultKeys) {
    auto answer = server->Call("getGameSettings", {{"Language", "EN"}}, token);
    ASSERT_EQ(answer.status, 200) << answer.text;
    for (const char* key :
         {"UserCurrencies", "PurchaseSettings", "HeroStatsVariants", "ApplicationStrings"}) {
        EXPECT_TRUE(answer.body["result"].contains(key)) << key;
    }
    EXPECT_FALSE(answer.body.contains("error"));
}

// Reads keep the document they parsed for the next call: every way the stored document changes
// must show in the next read, and a change a call did not keep must not.
TEST_P(FunctionCallTest, ReadsFollowEveryChangeOfTheDocument) {
    const auto userCurrencies = [&] {
        auto answer = server->Call("getGameSettings", {{"Language", "EN"}}, token);
        EXPECT_EQ(answer.status, 200) << answer.text;
        return answer.body["result"]["UserCurrencies"];
    };
    const auto coins = Coins();
    EXPECT_EQ(userCurrencies()["Gems"], Gems());

    // Two packs' worth is set so that one purchase leaves exactly one pack's price to look for.
    SetGems(Pack().gemsPrice * 2);
    EXPECT_EQ(userCurrencies()["Gems"], Pack().gemsPrice * 2) << "changed outside any function";

    ASSERT_EQ(server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token,
                           {{"Idempotency-Key", "read-after-buy"}})
                  .status,
              200);
    EXPECT_EQ(userCurrencies()["Gems"], Pack().gemsPrice) << "changed by a purchase";
    const auto bought = Coins();
    EXPECT_GT(bought, coins);

    for (const char* function : {"testChangeThenRefuse", "testChangeQuietlyThenRefuse", "testChangeThenInvalid",
                                 "testChangeThenThrow"}) {
        server->Call(function, nullptr, token);
        // Each of these functions sets the coins to 999999 in the document it was given, which
        // would show here if later reads used that document.
        EXPECT_EQ(userCurrencies()["Coins"], bought) << "after " << function;
    }
}

TEST_P(FunctionCallTest, SameIdempotencyKeyTwiceGrantsOnce) {
    // Money for three packs: one price is left after two real purchases, and a replay that bought
    // again would leave none.
    SetGems(Pack().gemsPrice * 3);
    const Headers key = {{"Idempotency-Key", "6f1c2d4e-0000-4000-8000-000000000001"}};
    auto first = server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token, key);
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_EQ(first.body["result"]["PaidCurrencies"]["Gems"], Pack().gemsPrice);
    const auto coinsAfterFirst = Coins();
    auto replay = server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token, key);
    ASSERT_EQ(replay.status, 200);
    EXPECT_EQ(replay.body, first.body);
    EXPECT_EQ(Gems(), Pack().gemsPrice * 2);
    EXPECT_EQ(Coins(), coinsAfterFirst);
    // The key belongs to that call: another function with it is refused, not replayed.
    auto other = server->Call("getShopCatalog", nullptr, token, key);
    EXPECT_EQ(other.body.value("code", 0), 1000);
    EXPECT_TRUE(other.body["details"].contains("IdempotencyKey"));
    // A new key buys again.
    auto second = server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token,
                               {{"Idempotency-Key", "6f1c2d4e-0000-4000-8000-000000000002"}});
    EXPECT_EQ(second.body["result"]["PaidCurrencies"]["Gems"], Pack().gemsPrice);
    EXPECT_EQ(Gems(), Pack().gemsPrice);
}

TEST_P(FunctionCallTest, TwentyConcurrentPurchasesWithMoneyForOneBuyOnce) {
    SetGems(Pack().gemsPrice);
    const auto coinsBefore = Coins();
    const auto ledgerBefore = server->server().store().Ledger(player).size();
    std::atomic<int> bought{0}, answered{0};
    std::vector<std::thread> buyers;
    for (int i = 0; i < 20; ++i) {
        buyers.emplace_back([&, i] {
            // Each buyer has a key of its own, so no call is a replay and only the balance can
            // stop the other nineteen.
            auto answer = server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token,
                                       {{"Idempotency-Key", "buyer-" + std::to_string(i)}});
            if (answer.status == 200)
                ++answered;
            // Too few gems is still answered with 200, so a purchase is told by the paid amount.
            // Indexing a null JSON value that is not const yields null again, so an answer with a
            // null result compares unequal instead of throwing.
            if (answer.status == 200 && answer.body["result"]["PaidCurrencies"]["Gems"] == Pack().gemsPrice)
                ++bought;
        });
    }
    for (auto& buyer : buyers)
        buyer.join();
    EXPECT_EQ(answered, 20);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), coinsBefore + Pack().coins);
    const auto ledger = server->server().store().Ledger(player);
    // One purchase writes two rows, gems out and coins in.
    ASSERT_EQ(ledger.size(), ledgerBefore + 2);
    std::int64_t gems = 0, coins = 0;
    // Relies on the ledger listing old rows first, so that new ones start at the old size.
    for (std::size_t i = ledgerBefore; i < ledger.size(); ++i) {
        EXPECT_EQ(ledger[i].function, "buyProductWithCurrency");
        EXPECT_EQ(ledger[i].idempotencyKey, ledger[ledgerBefore].idempotencyKey);
        (ledger[i].currency == "GE" ? gems : coins) += ledger[i].delta;
    }
    EXPECT_EQ(gems, -Pack().gemsPrice);
    EXPECT_EQ(coins, Pack().coins);
}

TEST_P(FunctionCallTest, ConcurrentRepeatsOfOneKeyBuyOnceAndAnswerAlike) {
    // Each repeat runs on its own snapshot before any of them has written; only one may write.
    SetGems(Pack().gemsPrice * 8);
    const Headers key = {{"Idempotency-Key", "one-key-for-all"}};
    // Sized before the threads start: each writes only its own element, so no lock is needed as
    // long as the vector does not grow.
    std::vector<nlohmann::json> answers(8);
    std::vector<std::thread> repeats;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        repeats.emplace_back([&, i] {
            auto answer = server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token, key);
            answers[i] = answer.status == 200 ? answer.body : nlohmann::json(answer.status);
        });
    }
    for (auto& repeat : repeats)
        repeat.join();
    for (const auto& answer : answers)
        EXPECT_EQ(answer, answers[0]);
    EXPECT_EQ(answers[0]["result"]["PaidCurrencies"]["Gems"], Pack().gemsPrice);
    EXPECT_EQ(Gems(), Pack().gemsPrice * 7);
}

TEST_P(FunctionCallTest, FailingFunctionsKeepNothingTheyChanged) {
    const auto coins = Coins();
    const auto ledger = server->server().store().Ledger(player).size();
    auto thrown = server->Call("testChangeThenThrow", nullptr, token, {{"Idempotency-Key", "t1"}});
    EXPECT_EQ(thrown.status, 500);
    EXPECT_EQ(thrown.body["code"], 2007);
    EXPECT_EQ(thrown.text.find("boom"), std::string::npos); // internals stay in the log

    auto refused = server->Call("testChangeThenRefuse", nullptr, token, {{"Idempotency-Key", "t2"}});
    ASSERT_EQ(refused.status, 200);
    EXPECT_TRUE(refused.body["result"].is_null());
    EXPECT_EQ(refused.body["error"]["name"], "NotToday");
    // A refusal is a finished answer with status 200, so its key brings the same body back.
    EXPECT_EQ(server->Call("testChangeThenRefuse", nullptr, token, {{"Idempotency-Key", "t2"}}).body,
              refused.body);

    auto invalid = server->Call("testChangeThenInvalid", nullptr, token);
    EXPECT_EQ(invalid.status, 400);
    EXPECT_EQ(invalid.body["code"], 1000);
    EXPECT_EQ(invalid.body["details"]["Amount"][0], "must be small");

    // Taken after all the failing calls, so one comparison covers the exception, the refusals and
    // the invalid argument.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(server->server().store().Ledger(player).size(), ledger);
}

TEST_P(FunctionCallTest, UnknownFunctionsAndMetrics) {
    // Three names, three 404 answers: one unknown, one very long, and a known name followed by an
    // encoded zero byte, which must not be cut down to the known one.
    for (const std::string& name :
         std::vector<std::string>{"noSuchFunction", std::string(300, 'a'), "getGameSettings%00"}) {
        auto answer = server->Call(name, nullptr, token);
        EXPECT_EQ(answer.status, 404) << name;
        EXPECT_EQ(answer.body.value("code", 0), 2003) << name;
    }
    // A call that changes nothing keeps no answer: its key's second use runs it again.
    server->Call("getShopCatalog", nullptr, token, {{"Idempotency-Key", "read-1"}});
    server->Call("getShopCatalog", nullptr, token, {{"Idempotency-Key", "read-1"}});
    server->Get("/v1/no/such/route");
    // Exact counts work because the server was started for this test alone: two catalog calls,
    // three unknown functions and one unknown path.
    auto metrics = server->Get("/metrics");
    ASSERT_EQ(metrics.status, 200);
    // The last text needs a delimiter of its own, since it contains a closing bracket followed by
    // a quote, which would end a plain raw string.
    for (const char* line : {R"(halvane_function_calls_total{function="getShopCatalog",outcome="ok"} 2)",
                             R"(halvane_http_requests_total{route="/v1/functions",status="404"} 3)",
                             R"(halvane_function_duration_seconds_count{function="getShopCatalog"} 2)",
                             R"(halvane_http_errors_total{route="/v1/functions"} 3)",
                             R"m(halvane_http_requests_total{route="(no route)",status="404"} 1)m"}) {
        EXPECT_NE(metrics.text.find(line), std::string::npos) << line << "\n" << metrics.text;
    }
    // Unknown names and paths never become series of their own.
    EXPECT_EQ(metrics.text.find("noSuchFunction"), std::string::npos);
    EXPECT_EQ(metrics.text.find("/v1/no/such/route"), std::string::npos);
    EXPECT_EQ(server->Get("/healthz").body["status"], "ok");
}

// The value of a series without labels in /metrics, or -1 when it is not there.
double Series(const std::string& metrics, const std::string& name) {
    // The line break in front keeps a longer name with the same ending from matching, and the
    // space behind keeps out longer names and series with labels. The 2 added to the offset skips
    // these two characters, and stod stops where the number ends.
    const auto at = metrics.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stod(metrics.substr(at + name.size() + 2));
}

TEST_P(FunctionCallTest, SqliteWritersFiguresCountEveryCommittedWrite) {
    // SetUp has already written to the store, so the counts of writes and commits are compared as
    // differences.
    const auto before = server->Get("/metrics").text;
    SetGems(Pack().gemsPrice * 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(server->Call("buyProductWithCurrency", {{"ProductId", "coin1"}}, token,
                               {{"Idempotency-Key", "metrics-" + std::to_string(i)}})
                      .status,
                  200);
    }
    const auto after = server->Get("/metrics").text;
    if (GetParam() == Backend::Postgres) {
        EXPECT_EQ(after.find("halvane_sqlite"), std::string::npos) << "PostgreSQL has statistics of its own";
        return;
    }
    // Three purchases give three; the transaction of SetGems in between is not expected in this
    // figure.
    EXPECT_EQ(Series(after, "halvane_sqlite_committed_writes_total") -
                  Series(before, "halvane_sqlite_committed_writes_total"),
              3)
        << after;
    const double commits = Series(after, "halvane_sqlite_commits_total");
    // One commit may hold several writes, so the number of commits has only a lower bound.
    EXPECT_GE(commits - Series(before, "halvane_sqlite_commits_total"), 1);
    // Compared with the total, not with a difference, because each commit adds one duration
    // measurement.
    EXPECT_EQ(Series(after, "halvane_sqlite_commit_duration_seconds_count"), commits);
    EXPECT_GT(Series(after, "halvane_sqlite_commit_duration_seconds_sum"), 0);
    // The +Inf bucket of a Prometheus histogram counts every measurement, so it equals the
    // commits. The cast is there because to_string on a double would add decimals.
    EXPECT_NE(after.find("halvane_sqlite_commit_duration_seconds_bucket{le=\"+Inf\"} " +
                         std::to_string(static_cast<long long>(commits))),
              std::string::npos);
}

TEST_P(FunctionCallTest, EventsAreAccepted) {
    auto answer = server->Post(
        "/v1/events",
        {{"events",
          {{{"name", "LevelStarted"}, {"attributes", {{"Level", "3"}}}, {"at", "2026-12-23T01:00:00Z"}}}}},
        token);
    EXPECT_EQ(answer.status, 204) << answer.text;
    EXPECT_EQ(server->Post("/v1/events", {{"events", nlohmann::json::array()}}, token).status, 204);
}

// Runs each test once per backend. The function puts the backend into the test's name, where
// GoogleTest requires unique names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Backends, FunctionCallTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
