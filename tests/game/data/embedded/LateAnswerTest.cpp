// A purchase whose answer comes too late: the real backend commits it, a proxy in front holds the
// answer past the client's timeout, and the client tries again with the call's key. The coins the
// game shows must end equal to the backend's, with the pack granted once in the ledger.
#include "game/data/embedded/GameBackendServices.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/shell/services/ApplicationSettings.h"
#include "support/TempFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/server/app/TestServer.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Long enough for every answer that is not held back, on a loaded machine too.
constexpr auto CLIENT_TIMEOUT = 2s;
// Only a safety net: a held answer goes as soon as the client has given up on it.
constexpr auto HOLD_LIMIT = 30s;
// Forward compares the request path with this, so logins and settings calls are neither counted
// nor held back.
constexpr const char* PURCHASE = "/v1/functions/buyProductWithCurrency";

// Forwards every request to the backend as it is; the next `lateAnswers` purchases are answered
// only after the client has given up on them (its next purchase has arrived), though the backend
// has already committed them.
class LateProxy {
public:
    // The handlers are registered before Start, so no request can come in while a route is still
    // absent. One function serves the three methods, for every path.
    explicit LateProxy(int backendPort) : backendPort(backendPort) {
        auto forward = [this](const httplib::Request& req, httplib::Response& res) { Forward(req, res); };
        proxy.server.Get(".*", forward);
        proxy.server.Post(".*", forward);
        proxy.server.Put(".*", forward);
        proxy.Start();
    }

    ~LateProxy() {
        {
            // The flag is changed under the mutex so that a handler between checking its condition
            // and going to sleep cannot miss the wake-up. Without it a held answer could keep its
            // thread busy until HOLD_LIMIT.
            std::lock_guard lock(mutex);
            closing = true;
        }
        released.notify_all();
    }

    std::string url() const { return proxy.url(); }

    // Each purchase takes one off, also when nothing is left to hold, so the count may fall below
    // zero. With 1 set, the first purchase reads 1 and is held, the second reads 0 and passes.
    std::atomic<int> lateAnswers{0};
    std::atomic<int> purchasesSeen{0};
    std::mutex mutex;
    // Written by the server's threads and read by the test, so both sides take the mutex.
    std::string playerId;

private:
    void Forward(const httplib::Request& req, httplib::Response& res) {
        httplib::Client backend("127.0.0.1", backendPort);
        backend.set_read_timeout(10, 0);
        httplib::Headers headers;
        // Only these two headers are carried over. The idempotency key matters most: without it
        // the backend could not tell a retry from a second purchase.
        for (const char* name : {"Authorization", "Idempotency-Key"}) {
            if (req.has_header(name)) {
                headers.emplace(name, req.get_header_value(name));
            }
        }
        // Anything that is neither GET nor PUT must be POST, because only these three methods are
        // registered.
        httplib::Result answer = req.method == "GET" ? backend.Get(req.path, headers)
                                 : req.method == "PUT"
                                     ? backend.Put(req.path, headers, req.body, "application/json")
                                     : backend.Post(req.path, headers, req.body, "application/json");
        // No answer at all from the backend becomes a 502, so the client sees a failed request and
        // not an empty success.
        if (!answer) {
            res.status = 502;
            return;
        }
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (req.path.rfind("/v1/auth/", 0) == 0) {
            const auto body = json::parse(answer->body, nullptr, false);
            std::lock_guard lock(mutex);
            // An answer that names no player leaves the earlier id in place.
            playerId = body.value("player_id", playerId);
        }
        // By now the backend has answered, so a purchase is already committed when its answer is
        // held. That order is what makes the client's retry a real duplicate.
        if (req.path == PURCHASE) {
            std::unique_lock lock(mutex);
            // The number of this purchase is kept so that its wait can tell a later one from
            // itself. The notify then frees the purchase held before it.
            const int seen = ++purchasesSeen;
            released.notify_all();
            if (lateAnswers.fetch_sub(1) > 0) {
                // Waiting gives up the mutex, so the next purchase can come in and raise the
                // count. With four held tries, tries 1 to 3 are each freed by the one after, and
                // the fourth by the caller's own retry or by the destructor.
                released.wait_for(lock, HOLD_LIMIT, [&] { return purchasesSeen > seen || closing; });
            }
        }
        res.status = answer->status;
        res.set_content(answer->body, "application/json");
    }

    std::condition_variable released;
    bool closing = false;
    int backendPort;
    // Declared last, so it is destroyed first, while the mutex, the condition variable and the
    // flag its handlers use still exist.
    LoopbackServer proxy;
};

class LateAnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is redirected before any service is made, so that nothing the services
        // store lands in the real one.
        ApplicationSettings::SetDataFolderForTesting(folder.path.string());
        std::string whyNot;
        backend = server::test::TestServer::Start(server::test::Backend::Sqlite, whyNot);
        ASSERT_NE(backend, nullptr) << whyNot;
        proxy = std::make_unique<LateProxy>(backend->Port());
        prefs = std::make_unique<PlayerPrefsManager>(folder.path / "prefs",
                                                     engine::ProtectedStore::Backend::File);
        // The transport is given the proxy's address, not the backend's, so every call of the game
        // passes through Forward. The short client timeout applies to each request.
        services = GameBackendServices::AddTo(world.CreateObject("Services"),
                                              std::make_unique<Halvane::HttpBackendTransport>(
                                                  proxy->url(), world.sharedDispatcher(), CLIENT_TIMEOUT),
                                              *prefs);
        // One pause comes before each retry, so three pauses allow four tries in all. The values
        // are small to keep the test quick.
        services->playFab().SetRetryPauses({20ms, 40ms, 80ms});

        // Every outcome sets the flag, failures included, so the wait ends early. The assertions
        // after it are what tell a good start from a bad one.
        bool ready = false;
        services->playFab().LoginAsGuest(
            [&] {
                services->sessionDataManager().LoadGameSettings([&] { ready = true; }, [&] { ready = true; });
            },
            [&](const Halvane::PlayFabError&) { ready = true; });
        ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
        ASSERT_FALSE(PlayerId().empty());
        ASSERT_EQ(ShownGems(), 50) << "a new player's gems, as the top menu shows them";
    }
    void TearDown() override {
        // The services hold on to the preferences, yet world is declared before prefs and would be
        // destroyed after it. Taking the object down here keeps the services from outliving what
        // they were given.
        world.Destroy(services->object());
        world.FlushDestroys();
        ApplicationSettings::SetDataFolderForTesting("");
    }

    ::testing::AssertionResult RunFramesUntil(const support::Condition& done) {
        return support::JobsUntil(world, done);
    }

    std::string PlayerId() {
        std::lock_guard lock(proxy->mutex);
        return proxy->playerId;
    }
    std::int32_t ShownCoins() { return services->sessionDataManager().GetUserCoins(); }
    std::int32_t ShownGems() { return services->sessionDataManager().GetUserGems(); }

    // The shop's purchase: the amounts the answer names are applied, nothing else.
    std::optional<Halvane::PlayFabError> Buy(const std::string& key) {
        bool done = false;
        std::optional<Halvane::PlayFabError> failure;
        auto& data = services->sessionDataManager();
        // Failure stays empty on success, so callers read a returned value as an error. The key is
        // passed in rather than made here, which lets a test repeat the same purchase.
        services->playFab().ExecuteCloudScript(
            "buyProductWithCurrency", json{{"ProductId", "coin1"}},
            [&](const Halvane::ExecuteCloudScriptResult& result) {
                const auto& r = *result.FunctionResult;
                // What was bought is added and what was paid is taken off, both from the answer.
                // For this pack that is 1000 coins more and 10 gems less, so 50 gems become 40.
                // Applying the answer twice would show up as a wrong balance.
                data.AddCoins(r["PurchasedCurrencies"]["Coins"].get<std::int32_t>());
                data.AddGems(r["PurchasedCurrencies"]["Gems"].get<std::int32_t>());
                data.RemoveCoins(r["PaidCurrencies"]["Coins"].get<std::int32_t>());
                data.RemoveGems(r["PaidCurrencies"]["Gems"].get<std::int32_t>());
                done = true;
            },
            [&](const Halvane::PlayFabError& e) { failure = e, done = true; }, key);
        EXPECT_TRUE(RunFramesUntil([&] { return done; }));
        return failure;
    }

    // The balances by the backend's own account of them: the sum of the player's ledger.
    std::map<std::string, std::int64_t> ServerBalances() {
        std::map<std::string, std::int64_t> balances;
        for (const auto& row : backend->server().store().Ledger(PlayerId())) {
            // A currency seen for the first time starts at zero, and payments count as negative
            // amounts, so the sum is the balance.
            balances[row.currency] += row.delta;
        }
        return balances;
    }
    std::size_t PurchaseRowsInLedger() {
        std::size_t rows = 0;
        for (const auto& row : backend->server().store().Ledger(PlayerId())) {
            // The comparison adds 1 for a matching row and 0 for any other.
            rows += row.function == "buyProductWithCurrency";
        }
        return rows;
    }

    support::TempFolder folder;
    engine::World world;
    std::unique_ptr<server::test::TestServer> backend;
    std::unique_ptr<LateProxy> proxy;
    std::unique_ptr<PlayerPrefsManager> prefs;
    GameBackendServices* services = nullptr;
};

TEST_F(LateAnswerTest, APurchaseAnsweredTooLateIsTriedAgainWithItsKeyAndGrantedOnce) {
    const auto coinsBefore = ShownCoins();
    proxy->lateAnswers = 1;
    // An empty result means the purchase went through, although its first answer came too late.
    ASSERT_FALSE(Buy(Halvane::NewIdempotencyKey()));

    EXPECT_EQ(proxy->purchasesSeen, 2)
        << "the late try, then the retry that the backend answered from its record";
    EXPECT_EQ(ShownCoins(), coinsBefore + 1000);
    EXPECT_EQ(ShownGems(), 40);
    // The ledger is summed from the player's first row, starting amounts included, so the totals
    // can be compared directly with what the game shows.
    EXPECT_EQ(ServerBalances(),
              (std::map<std::string, std::int64_t>{{"CO", ShownCoins()}, {"GE", ShownGems()}}));
    EXPECT_EQ(PurchaseRowsInLedger(), 2u) << "one pack: the gems paid and the coins granted";
}

TEST_F(LateAnswerTest, APurchaseWhoseEveryTryIsLateFailsAndTheCallersRetryWithTheSameKeyIsGrantedOnce) {
    const auto coinsBefore = ShownCoins();
    const auto key = Halvane::NewIdempotencyKey();
    // This equals the number of tries one call makes, so none of them gets its answer in time.
    proxy->lateAnswers = 4;
    const auto failure = Buy(key);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Error, Halvane::PlayFabErrorCode::CONNECTION_ERROR);
    EXPECT_EQ(proxy->purchasesSeen, 4);
    // The backend committed the purchase on the first try, so at this point the shown coins are
    // behind its ledger. The retry below has to close that gap.
    EXPECT_EQ(ShownCoins(), coinsBefore) << "nothing is shown as granted before the backend answers";

    // This fifth request carries the same key and finds the hold count used up, so its answer
    // arrives and is applied once. A new key would have bought a second pack.
    ASSERT_FALSE(Buy(key)) << "the player's retry";
    EXPECT_EQ(ShownCoins(), coinsBefore + 1000);
    EXPECT_EQ(ShownGems(), 40);
    EXPECT_EQ(ServerBalances(),
              (std::map<std::string, std::int64_t>{{"CO", ShownCoins()}, {"GE", ShownGems()}}));
    // Two rows for five requests: a second grant would have added another payment and another
    // credit.
    EXPECT_EQ(PurchaseRowsInLedger(), 2u);
}

} // namespace
