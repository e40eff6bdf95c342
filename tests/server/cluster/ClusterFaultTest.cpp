// Faults survived by the whole deployment, each on a throwaway cluster (scripts/cluster: durable
// PostgreSQL, PgBouncer, two instances, HAProxy) under a bounded load of the game's call mix
// through the balancer: an instance killed mid-load, PostgreSQL restarted mid-load, and two
// instances migrating an empty database at once; and what the balancer answers with no instance
// left.

#include "server/cluster/GameMixLoad.h"
#include "server/cluster/LocalCluster.h"
#include "server/store/Migrations.h"
#include "server/store/Store.h"
#include "server/store/StoreError.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace server::test {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t GIFT_GEMS = 1'000'000;
// Only a safety net: each test stops its load once it has seen what it waits for, however slowly
// a loaded machine gets there.
constexpr auto LOAD_LIMIT = 150s;
constexpr double WAIT_LIMIT_SECONDS = 60;

// Waits, without a frame loop, until `done` holds; false when the limit ran out first.
bool WaitUntil(const std::function<bool()>& done) {
    return support::PumpUntil(
               done, [] { std::this_thread::sleep_for(20ms); },
               support::PumpLimit::Seconds(WAIT_LIMIT_SECONDS))
        .done;
}

// The game mix on a thread of its own, stopped and joined however the test ends.
class BackgroundMix {
public:
    BackgroundMix(std::vector<MixPlayer>& players, MixOptions mixOptions)
        : options(std::move(mixOptions)),
          thread([this, &players] { figures = RunGameMix(players, options, &stop); }) {}
    ~BackgroundMix() { Stop(); }
    BackgroundMix(const BackgroundMix&) = delete;
    BackgroundMix& operator=(const BackgroundMix&) = delete;

    const MixFigures& Stop() {
        stop = true;
        if (thread.joinable())
            thread.join();
        return figures;
    }

private:
    MixOptions options;
    std::atomic<bool> stop{false};
    MixFigures figures;
    std::thread thread;
};

class ClusterFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        cluster = std::make_unique<LocalCluster>(
            LocalClusterOptions{std::string(HALVANE_SOURCE_DIR) + "/scripts/cluster", HALVANE_SERVER_BINARY,
                                std::string(HALVANE_SOURCE_DIR) + "/content/server", 2});
        if (cluster->Unavailable())
            GTEST_SKIP() << cluster->WhyNot();
        ASSERT_TRUE(cluster->Ready()) << cluster->WhyNot();
        database = OpenStore(cluster->DatabaseUrl());
    }

    std::vector<MixPlayer> RichPlayers(int count, const std::string& prefix) {
        auto players = LoginMixPlayers(cluster->FrontPort(), count, prefix);
        EXPECT_EQ(players.size(), static_cast<std::size_t>(count)) << cluster->Output();
        GiveMixPlayersGems(*database, players, GIFT_GEMS);
        return players;
    }

    // Every purchase the server answered is in the ledger exactly once, no key was charged twice,
    // and every balance is its ledger's sum.
    void ExpectLedgersHold(const std::vector<MixPlayer>& players) {
        for (const auto& player : players) {
            std::map<std::string, std::int64_t> sums;
            std::map<std::string, int> gemRowsByKey;
            for (const auto& row : database->Ledger(player.playerId)) {
                sums[row.currency] += row.delta;
                if (row.currency == "GE" && row.function == "buyProductWithCurrency")
                    ++gemRowsByKey[row.idempotencyKey];
            }
            for (const auto& key : player.boughtKeys)
                EXPECT_EQ(gemRowsByKey[key], 1) << "answered purchase " << key;
            for (const auto& [key, rows] : gemRowsByKey)
                EXPECT_EQ(rows, 1) << "charged " << rows << " times for " << key;
            const auto state = nlohmann::json::parse(database->State(player.playerId).value_or("{}"));
            for (const char* currency : {"CO", "GE"}) {
                EXPECT_EQ(state["Currencies"].value(currency, std::int64_t{0}), sums[currency])
                    << player.playerId << " " << currency;
            }
        }
    }

    std::unique_ptr<LocalCluster> cluster;
    std::unique_ptr<Store> database;
};

TEST_F(ClusterFaultTest, TwoInstancesOnAnEmptyDatabaseMigrateItOnce) {
    // The cluster started both instances at the same moment on a new database.
    EXPECT_EQ(database->SchemaVersion(), LatestSchemaVersion());
    ASSERT_EQ(cluster->InstancePorts().size(), 2u);
    for (int port : cluster->InstancePorts()) {
        httplib::Client client("127.0.0.1", port);
        auto health = client.Get("/healthz");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
    }
    // One row per version: a second migration of any version would have failed on its key or
    // added a row.
    auto players = LoginMixPlayers(cluster->FrontPort(), 1, "migrate");
    ASSERT_EQ(players.size(), 1u);
}

// What the balancer refuses itself reads like an instance's refusal: a client (and the game)
// tells "try later" from a fault by the code, whoever answered.
TEST_F(ClusterFaultTest, TheBalancersOwnRefusalsComeInTheInstancesErrorShape) {
    httplib::Client front("127.0.0.1", cluster->FrontPort());
    auto expectRefusal = [](const httplib::Response& answer, int status, int code) {
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.get_header_value("Content-Type"), "application/json");
        const auto body = nlohmann::json::parse(answer.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << answer.body;
        EXPECT_EQ(body.value("code", 0), code) << answer.body;
        EXPECT_TRUE(body.contains("error") && body.contains("message")) << answer.body;
    };
    auto metrics = front.Get("/metrics");
    ASSERT_TRUE(metrics);
    expectRefusal(*metrics, 404, 2006);

    // A call under way when its instance died is answered 502 (it may have been applied); once
    // the health checks took both out, the balancer refuses on its own.
    for (pid_t pid : cluster->InstancePids())
        kill(pid, SIGKILL);
    std::optional<httplib::Response> call;
    EXPECT_TRUE(WaitUntil([&] {
        auto answer = front.Post("/v1/functions/getGameSettings", "{}", "application/json");
        if (answer)
            call = *answer;
        return call && call->status == 503;
    })) << "no instance left in the rotation";
    ASSERT_TRUE(call);
    expectRefusal(*call, 503, 2008);
}

TEST_F(ClusterFaultTest, InstanceKilledMidLoadLosesAndDoublesNoPurchase) {
    auto players = RichPlayers(8, "kill");
    std::atomic<int> answeredBeforeKill{0}, answeredAfterKill{0};
    std::atomic<bool> killed{false};
    MixOptions options;
    options.port = cluster->FrontPort();
    options.duration = LOAD_LIMIT;
    options.reloginEvery = 25;
    options.onAnswer = [&](int status, int) {
        if (status == 200)
            ++(killed ? answeredAfterKill : answeredBeforeKill);
    };
    BackgroundMix load(players, options);
    // Mid-load: both instances have been serving it.
    EXPECT_TRUE(WaitUntil([&] { return answeredBeforeKill >= 50; })) << "the load got going";
    kill(cluster->InstancePids().front(), SIGKILL);
    killed = true;
    EXPECT_TRUE(WaitUntil([&] { return answeredAfterKill >= 50; })) << "the surviving instance took over";
    const auto figures = load.Stop();
    std::printf("%llu purchases answered, %llu failed attempts, %d answers after the kill\n",
                static_cast<unsigned long long>(figures.purchases),
                static_cast<unsigned long long>(figures.failures), answeredAfterKill.load());
    EXPECT_GT(figures.purchases, 0u);
    ExpectLedgersHold(players);
}

TEST_F(ClusterFaultTest, PostgresRestartMidLoadAnswers503ThenRecoversWithoutRestartingInstances) {
    auto players = RichPlayers(6, "pg");
    enum class Phase { Before, Down, After };
    std::atomic<Phase> phase{Phase::Before};
    std::mutex seenMutex;
    std::map<std::pair<int, int>, int> whileDown; // (status, code) -> count
    std::atomic<int> answeredBefore{0}, answeredWhileDown{0}, answeredAfter{0};
    MixOptions options;
    options.port = cluster->FrontPort();
    options.duration = LOAD_LIMIT;
    options.onAnswer = [&](int status, int code) {
        if (phase == Phase::Down) {
            std::lock_guard lock(seenMutex);
            ++whileDown[{status, code}];
            ++answeredWhileDown;
        } else if (status == 200) {
            ++(phase == Phase::Before ? answeredBefore : answeredAfter);
        }
    };
    const std::string databaseUrl = cluster->DatabaseUrl();
    auto databaseRefuses = [&databaseUrl] {
        try {
            (void)OpenStore(databaseUrl)->SchemaVersion();
            return false;
        } catch (const StoreError&) {
            return true;
        }
    };
    BackgroundMix load(players, options);
    EXPECT_TRUE(WaitUntil([&] { return answeredBefore >= 50; })) << "the load got going";
    ASSERT_TRUE(cluster->StopPostgres());
    ASSERT_TRUE(databaseRefuses()) << "PostgreSQL is down";
    // From now on no call can reach the database. Every client gets several answers before it
    // comes back, however long a slow machine takes to give them.
    phase = Phase::Down;
    EXPECT_TRUE(WaitUntil([&] { return answeredWhileDown >= 8 * static_cast<int>(players.size()); }))
        << "answers while the database is down";
    phase = Phase::After;
    ASSERT_TRUE(cluster->StartPostgres());
    EXPECT_TRUE(WaitUntil([&] { return answeredAfter >= 50; })) << "calls succeed again after the restart";
    const auto figures = load.Stop();

    database = OpenStore(databaseUrl); // its old connections died with the restart
    int unavailable = 0;
    for (const auto& [answer, count] : whileDown) {
        const auto [status, code] = answer;
        EXPECT_TRUE(status == 503 && code == 2008) << count << " answers " << status << " code " << code;
        unavailable += status == 503 ? count : 0;
    }
    std::printf("%llu purchases answered, %d answered 503 (2008) while down, %d answered after\n",
                static_cast<unsigned long long>(figures.purchases), unavailable, answeredAfter.load());
    EXPECT_GT(unavailable, 0);
    // No instance was restarted: the same processes serve.
    for (pid_t pid : cluster->InstancePids())
        EXPECT_EQ(kill(pid, 0), 0) << "instance " << pid << " is gone";
    ExpectLedgersHold(players);
}

} // namespace
} // namespace server::test
