/*
 * For each instance count, starts a local cluster, logs in new players, gives them gems, runs the
 * call mix once as a warm-up and once for the figures, and prints a table row. The cluster lives
 * for one pass of the loop, so it is gone before the next count starts its own.
 */
#include "bench/server/ClusterLoad.h"

#include "server/cluster/GameMixLoad.h"
#include "server/cluster/LocalCluster.h"
#include "server/store/Store.h"

#include <cstdio>

void RunClusterTable(const std::vector<int>& instanceCounts, int clients, double seconds,
                     const std::string& content) {
    std::printf("\nThe game's call mix through HAProxy, durable PostgreSQL behind PgBouncer, %d players "
                "(one connection each):\n\n",
                clients);
    std::printf("| instances | request/s |  p50 ms  |  p99 ms  | purchases | failures |\n");
    std::printf("|-----------|-----------|----------|----------|-----------|----------|\n");
    std::fflush(stdout);
    for (int instances : instanceCounts) {
        server::LocalCluster cluster({std::string(HALVANE_SOURCE_DIR) + "/scripts/cluster", HALVANE_SERVER_BINARY,
                                      content, instances});
        if (!cluster.Ready()) {
            std::printf("cluster of %d skipped: %s\n", instances, cluster.WhyNot().c_str());
            // When clusters are unavailable altogether the remaining counts are given up;
            // otherwise only this count is skipped.
            if (cluster.Unavailable())
                return;
            continue;
        }
        auto players = server::LoginMixPlayers(cluster.FrontPort(), clients, "bench");
        server::GiveMixPlayersGems(*server::OpenStore(cluster.DatabaseUrl()), players, 1'000'000'000);
        server::MixOptions options;
        options.port = cluster.FrontPort();
        // A second of the mix first, unmeasured: the instances open their database connections
        // (each a new PostgreSQL backend behind PgBouncer) as the load asks for them, and a short
        // run would otherwise time those start-ups more than the calls.
        options.duration = std::chrono::milliseconds(1000);
        server::RunGameMix(players, options);
        // The keys gathered in the warm-up are dropped, so the measured run starts with none.
        for (auto& player : players)
            player.boughtKeys.clear();
        // The mix takes whole milliseconds, so 0.2 seconds become 200.
        options.duration = std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        const auto figures = server::RunGameMix(players, options);
        std::printf("| %9d | %9.0f | %8.2f | %8.2f | %9llu | %8llu |\n", instances, figures.PerSecond(),
                    figures.p50Ms, figures.p99Ms, static_cast<unsigned long long>(figures.purchases),
                    static_cast<unsigned long long>(figures.failures));
        std::fflush(stdout);
    }
}
