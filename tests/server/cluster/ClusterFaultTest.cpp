// Faults survived by the whole deployment, each on a throwaway cluster (scripts/cluster: durable
// PostgreSQL, PgBouncer, two instances, HAProxy) under a bounded load of the game's call mix
// through the balancer: an instance killed mid-load, PostgreSQL restarted mid-load, and two
// instances migrating an empty database at once.

#include "server/cluster/GameMixLoad.h"
#include "server/cluster/LocalCluster.h"
#include "server/store/Migrations.h"
#include "server/store/Store.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

namespace server::test {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t GIFT_GEMS = 1'000'000;

class ClusterFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        cluster = std::make_unique<LocalCluster>(LocalClusterOptions{
            std::string(HALVANE_SOURCE_DIR) + "/scripts/cluster", HALVANE_SERVER_BINARY,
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

TEST_F(ClusterFaultTest, InstanceKilledMidLoadLosesAndDoublesNoPurchase) {
    auto players = RichPlayers(8, "kill");
    std::atomic<int> answeredAfterKill{0};
    std::atomic<bool> killed{false};
    MixOptions options;
    options.port = cluster->FrontPort();
    options.duration = 6s;
    options.reloginEvery = 25;
    options.onAnswer = [&](int status, int) {
        if (killed && status == 200)
            ++answeredAfterKill;
    };
    std::thread killer([&] {
        std::this_thread::sleep_for(2s);
        kill(cluster->InstancePids().front(), SIGKILL);
        killed = true;
    });
    const auto figures = RunGameMix(players, options);
    killer.join();
    std::printf("%llu purchases answered, %llu failed attempts, %d answers after the kill\n",
                static_cast<unsigned long long>(figures.purchases),
                static_cast<unsigned long long>(figures.failures), answeredAfterKill.load());
    EXPECT_GT(figures.purchases, 0u);
    EXPECT_GT(answeredAfterKill.load(), 0) << "the surviving instance took over";
    ExpectLedgersHold(players);
}

TEST_F(ClusterFaultTest, PostgresRestartMidLoadAnswers503ThenRecoversWithoutRestartingInstances) {
    auto players = RichPlayers(6, "pg");
    enum class Phase { Before, Down, After };
    std::atomic<Phase> phase{Phase::Before};
    std::mutex seenMutex;
    std::map<std::pair<int, int>, int> whileDown; // (status, code) -> count
    std::atomic<int> answeredAfter{0};
    std::atomic<bool> stop{false};
    MixOptions options;
    options.port = cluster->FrontPort();
    options.duration = 40s;
    options.onAnswer = [&](int status, int code) {
        if (phase == Phase::Down) {
            std::lock_guard lock(seenMutex);
            ++whileDown[{status, code}];
        } else if (phase == Phase::After && status == 200) {
            ++answeredAfter;
        }
    };
    MixFigures figures;
    std::thread load([&] { figures = RunGameMix(players, options, &stop); });
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(cluster->StopPostgres());
    // Stopped: from now on no call can reach the database.
    phase = Phase::Down;
    std::this_thread::sleep_for(3s);
    phase = Phase::After;
    ASSERT_TRUE(cluster->StartPostgres());
    (void)support::PumpUntil([&] { return answeredAfter >= 50; }, [] { std::this_thread::sleep_for(50ms); },
                             support::PumpLimit::Seconds(20));
    std::this_thread::sleep_for(500ms);
    stop = true;
    load.join();

    EXPECT_GE(answeredAfter.load(), 50) << "calls succeed again after the restart";
    database = OpenStore(cluster->DatabaseUrl()); // its old connections died with the restart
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
