// bench_server_load: requests per second and p50/p99 latency of the backend over keep-alive
// connections, for /healthz, a read function ("getGameSettings") and a write function
// ("buyProductWithCurrency"), at 1, 16 and 64 connections, on SQLite and (when HALVANE_TEST_PG
// names a database, e.g. under scripts/with-postgres) on PostgreSQL. Each connection is its own
// player, so write calls contend for the database, not for one player's lock.
//
// Then the game's call mix through HAProxy on a local cluster (scripts/cluster) of 1, 2 and 4
// instances on durable PostgreSQL.
//
//   bench_server_load [--seconds 2] [--content content/server] [--only CALL] [--cluster 1,2,4|none]
//                     [--cluster-players 32] [--connections 1,16,64]
// A smoke run: --seconds 0.2 --cluster 1.
//
// The exit status is 1 when a case had a failed request or none answered.

#include "bench/server/ClusterLoad.h"
#include "server/app/Server.h"
#include "support/TempFolder.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Splits the measuring time of the ratio: with 2 seconds, each round lasts 0.5 seconds per call.
constexpr int RATIO_ROUNDS = 4;

// One call to measure. An empty body is sent as a GET, any other as a JSON POST.
struct Target {
    const char* name;
    const char* path;
    std::string body;
    bool authenticated;
    // Sends a new Idempotency-Key with each request, and also selects the case whose writer
    // statistics are printed.
    bool idempotent;
};

// The rate and the latencies cover requests answered with 200 only. All of it stays zero when
// nothing was answered, which RunBackend counts as a failed case.
struct Figures {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    std::size_t failures = 0;
};

// Keeps device ids and idempotency keys apart from those of earlier runs, which a lasting database
// may still hold.
std::string Unique() {
    std::random_device device;
    return std::to_string(device()) + std::to_string(device());
}

// Returns one session token per player, in order; Measure gives token c to connection c. A refused
// login ends the process, since the cases that need a player could not run.
std::vector<std::string> MakePlayers(server::Server& backend, int count) {
    std::vector<std::string> tokens;
    httplib::Client client("127.0.0.1", backend.port());
    const auto run = Unique();
    for (int i = 0; i < count; ++i) {
        nlohmann::json login = {{"device_id", "bench-" + run + "-" + std::to_string(i)}};
        auto answer = client.Post("/v1/auth/device", login.dump(), "application/json");
        if (!answer || answer->status != 200) {
            std::fprintf(stderr, "login failed\n");
            std::exit(1);
        }
        const auto token = nlohmann::json::parse(answer->body)["session_token"].get<std::string>();
        const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
        client.Post("/v1/functions/initUserInternalData", auth, R"({"args":null})", "application/json");
        // Enough gems that no purchase of the run is refused.
        const auto playerId = nlohmann::json::parse(answer->body)["player_id"].get<std::string>();
        // Edits the balance through the store of the server in this process. The whole state is
        // loaded, one value replaced and the rest saved back in the same transaction. With no
        // state yet it starts from an empty object, in which the JSON library creates the missing
        // levels.
        auto transaction = backend.store().BeginPlayerTransaction(playerId, 0);
        auto state = nlohmann::json::parse(transaction->LoadState().value_or("{}"));
        state["Currencies"]["GE"] = 1'000'000'000;
        transaction->SaveState(state.dump(), "");
        transaction->Commit();
        tokens.push_back(token);
    }
    return tokens;
}

// Runs one thread with its own client per connection, each sending its next request only after the
// last was answered. The rate is therefore bound by the latency: 16 connections at 2 ms a call
// reach at most 8000 requests per second. There must be a token for each connection when the
// target is authenticated.
Figures Measure(int port, const Target& target, const std::vector<std::string>& tokens, int connections,
                double seconds) {
    std::atomic<bool> stop{false};
    // Each thread writes only to its own slot and the outer vectors keep their size while the
    // threads run, so no lock is needed.
    std::vector<std::vector<double>> latencies(connections);
    std::vector<std::size_t> failures(connections, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        // The index is captured by value because the loop goes on changing it; everything else is
        // shared by reference and stays alive until the joins below.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            // Turns off Nagle's algorithm, which could hold back small packets and add that wait
            // to the latencies.
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            httplib::Headers headers;
            if (target.authenticated)
                headers.emplace("Authorization", "Bearer " + tokens[c]);
            // With the counter appended, no two requests share a key, so a purchase is not taken
            // for a repeat of an earlier one.
            const auto prefix = "k" + std::to_string(c) + "-" + Unique() + "-";
            // The flag is looked at only between requests, so a call under way when time runs out
            // is finished and counted.
            for (std::size_t i = 0; !stop; ++i) {
                auto sent = headers;
                if (target.idempotent)
                    sent.emplace("Idempotency-Key", prefix + std::to_string(i));
                const auto started = Clock::now();
                auto answer = target.body.empty()
                                  ? client.Get(target.path, sent)
                                  : client.Post(target.path, sent, target.body, "application/json");
                const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                if (!answer || answer->status != 200) {
                    // Only the first failure of each connection is printed, which keeps a broken
                    // backend from flooding the output; the rest are just counted.
                    if (failures[c]++ == 0) {
                        std::fprintf(stderr, "%s: %s\n", target.name,
                                     answer ? answer->body.c_str()
                                            : httplib::to_string(answer.error()).c_str());
                    }
                } else {
                    latencies[c].push_back(ms);
                }
            }
        });
    }
    const auto started = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& thread : threads)
        thread.join();
    // Read after the joins, so the time covers the last calls that ran past the deadline, just as
    // the count of answers does.
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

    std::vector<double> all;
    Figures figures;
    for (int c = 0; c < connections; ++c) {
        all.insert(all.end(), latencies[c].begin(), latencies[c].end());
        figures.failures += failures[c];
    }
    // Without this, size() - 1 below would wrap around and the percentiles would index an empty
    // vector.
    if (all.empty())
        return figures;
    std::sort(all.begin(), all.end());
    figures.perSecond = static_cast<double>(all.size()) / elapsed;
    // Indexes into the sorted latencies: of 200, p50 is the one at index 100 and p99 the one at
    // index 198.
    figures.p50Ms = all[all.size() / 2];
    figures.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return figures;
}

// The smallest bucket bound holding the given share of the COMMITs between two readings.
double CommitQuantileMs(const server::WriterStatistics& before, const server::WriterStatistics& after,
                        double share) {
    // The counters only grow, so one case is the difference of two readings. If the buckets gained
    // 90, 8 and 2 of 100 COMMITs, the running sum is 90, 98, 100: p50 gives the first bound and
    // p99 the third.
    const auto total = after.commits - before.commits;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < server::WriterStatistics::COMMIT_BUCKETS.size(); ++i) {
        seen += after.commitBuckets[i] - before.commitBuckets[i];
        // Without the check on total, zero COMMITs would satisfy the comparison at once and report
        // the first bound. The bounds are in seconds, hence the factor of 1000.
        if (total > 0 && static_cast<double>(seen) >= share * static_cast<double>(total))
            return server::WriterStatistics::COMMIT_BUCKETS[i] * 1000;
    }
    return -1; // past the last bound
}

// What SQLite's writer did during one case: batch size and COMMIT time, the two things a write's
// wait is made of.
std::string WriterLine(const char* label, const server::WriterStatistics& before,
                       const server::WriterStatistics& after, int connections) {
    const auto commits = after.commits - before.commits;
    // Nothing was committed, so there is no line to print, and the divisions below would be by
    // zero.
    if (commits == 0)
        return {};
    // Divided by the COMMITs this is the batch size: 1000 writes in 50 COMMITs are 20.0 on
    // average.
    const double writes = static_cast<double>(after.writes - before.writes);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%s writer, purchases over %d connection%s: %llu COMMITs of %.1f writes on average, COMMIT "
                  "mean %.2f ms, p50 <= %.1f ms, p99 <= %.1f ms\n",
                  label, connections, connections == 1 ? "" : "s", static_cast<unsigned long long>(commits),
                  writes / static_cast<double>(commits),
                  (after.commitSeconds - before.commitSeconds) * 1000 / static_cast<double>(commits),
                  CommitQuantileMs(before, after, 0.5), CommitQuantileMs(before, after, 0.99));
    return line;
}

// False when a case had a failed request or none answered.
bool RunBackend(const char* label, const std::string& databaseUrl, const std::string& content, double seconds,
                const std::string& only, const std::vector<int>& connectionCounts) {
    server::ServerOptions options;
    options.databaseUrl = databaseUrl;
    options.contentDir = content;
    // All the players log in from the loopback address, so a limit per address would apply to them
    // together.
    options.auth.loginsPerAddress = {0, 60};
    // Closed connections of the previous round may still hold a thread for a moment.
    options.http.threads = 160;
    options.store.maxConnections = 64;
    server::Server backend(options);
    backend.Start();
    const auto tokens = MakePlayers(backend, 64);

    // The order matters: the ratio below takes /healthz as targets[0] and getGameSettings as
    // targets[1].
    const std::vector<Target> targets = {
        {"/healthz", "/healthz", "", false, false},
        {"getGameSettings", "/v1/functions/getGameSettings", R"({"args":{"Language":"EN"}})", true, false},
        {"buyProductWithCurrency", "/v1/functions/buyProductWithCurrency",
         R"({"args":{"ProductId":"coin1"}})", true, true},
    };
    bool ok = true;
    std::string writerLines;
    for (const auto& target : targets) {
        if (!only.empty() && only != target.name)
            continue;
        for (int connections : connectionCounts) {
            // Read right before and after the case, so that the difference holds this case's
            // writes. Either reading may be empty, and then no line is made.
            const auto writerBefore = backend.store().Writer();
            const auto figures = Measure(backend.port(), target, tokens, connections, seconds);
            if (const auto writerAfter = backend.store().Writer(); target.idempotent && writerBefore && writerAfter)
                writerLines += WriterLine(label, *writerBefore, *writerAfter, connections);
            // The rate is checked too, because a case in which no request finished has no failures
            // to show.
            ok = ok && figures.failures == 0 && figures.perSecond > 0;
            std::printf("| %-10s | %-22s | %11d | %10.0f | %8.2f | %8.2f | %8zu |\n", label, target.name,
                        connections, figures.perSecond, figures.p50Ms, figures.p99Ms, figures.failures);
            std::fflush(stdout);
        }
    }
    // Held back until here so that these lines do not break up the table rows.
    std::printf("%s", writerLines.c_str());
    // The share of the bare HTTP rate a function call keeps: what the call itself costs. The two
    // take turns in short rounds, so that a change in the machine's load between them (other
    // builds) moves both alike.
    if (only.empty() || only == "getGameSettings") {
        for (int connections : connectionCounts) {
            if (connections < 16)
                continue;
            double bare = 0, read = 0;
            for (int round = 0; round < RATIO_ROUNDS; ++round) {
                // Adds up the rates of the rounds. Sums of 40000 for /healthz and 10000 for the
                // function give 25%, and are printed divided by the rounds, as 10000 and 2500.
                bare += Measure(backend.port(), targets[0], tokens, connections, seconds / RATIO_ROUNDS)
                            .perSecond;
                read += Measure(backend.port(), targets[1], tokens, connections, seconds / RATIO_ROUNDS)
                            .perSecond;
            }
            std::printf(
                "%s: getGameSettings at %d connections answers %.0f%% of the /healthz rate (%.0f vs %.0f "
                "request/s, %d rounds each)\n",
                label, connections, bare > 0 ? 100 * read / bare : 0.0, read / RATIO_ROUNDS,
                bare / RATIO_ROUNDS, RATIO_ROUNDS);
        }
    }
    backend.Stop();
    return ok;
}

// The machine's load average, to read the figures by.
std::string LoadAverage() {
    // The first three fields are the averages over 1, 5 and 15 minutes. If the file cannot be
    // read, they stay empty and only the two spaces are returned.
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// "1,16,64" -> {1, 16, 64}
std::vector<int> NumberList(const std::string& list) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at < list.size();) {
        const auto comma = list.find(',', at);
        // Without a further comma the length is a huge number, which substr cuts to the end of the
        // text. For "1,16,64" the position goes 0, 2, 5 and then 7, the end.
        numbers.push_back(std::atoi(list.substr(at, comma - at).c_str()));
        at = comma == std::string::npos ? list.size() : comma + 1;
    }
    return numbers;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 2;
    std::string content = std::string(HALVANE_SOURCE_DIR) + "/content/server";
    std::string only;
    std::string clusterList = "1,2,4";
    int clusterPlayers = 32;
    std::string connectionList = "1,16,64";
    // Arguments are read in pairs of flag and value. A last flag without a value is ignored, and
    // an unknown flag is passed over together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds")
            seconds = std::atof(argv[i + 1]);
        if (flag == "--content")
            content = argv[i + 1];
        if (flag == "--only")
            only = argv[i + 1];
        if (flag == "--cluster")
            clusterList = argv[i + 1];
        if (flag == "--connections")
            connectionList = argv[i + 1];
        if (flag == "--cluster-players")
            clusterPlayers = std::atoi(argv[i + 1]);
    }
    // spdlog's default logger writes to standard output, where the table goes, so messages below a
    // warning are held back.
    spdlog::set_level(spdlog::level::warn);
    std::printf("load average at the start: %s (%u cores)\n", LoadAverage().c_str(),
                std::thread::hardware_concurrency());
    std::printf("| backend    | call                   | connections |  request/s |  p50 ms  |  p99 ms  | "
                "failures |\n");
    std::printf("|------------|------------------------|-------------|------------|----------|----------|----"
                "------|\n");

    const auto connectionCounts = NumberList(connectionList);
    bool ok = false;
    {
        // Declared outside the call, so the folder is still there when RunBackend stops the server
        // whose database lies in it.
        const support::TempFolder folder("halvane-bench");
        ok = RunBackend("SQLite", "sqlite:" + (folder.path / "bench.db").string(), content, seconds, only,
                        connectionCounts);
    }

    const char* pg = std::getenv("HALVANE_TEST_PG");
    if (pg && *pg) {
        // The call stands before the && so that PostgreSQL is measured even when a SQLite case
        // failed.
        ok = RunBackend("PostgreSQL", pg, content, seconds, only, connectionCounts) && ok;
    } else {
        std::printf("PostgreSQL skipped: HALVANE_TEST_PG is not set (run under scripts/with-postgres)\n");
    }

    // "none" is handled before parsing, since NumberList would turn it into a count of 0.
    const auto instanceCounts = clusterList == "none" ? std::vector<int>() : NumberList(clusterList);
    std::printf("load average after the single node: %s\n", LoadAverage().c_str());
    if (!instanceCounts.empty())
        RunClusterTable(instanceCounts, clusterPlayers, seconds, content);
    if (!ok)
        std::fprintf(stderr, "some calls failed or none answered (see above)\n");
    return ok ? 0 : 1;
}
