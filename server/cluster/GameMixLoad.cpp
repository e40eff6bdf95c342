/*
 * Plays a mix of game calls against a server on this machine and measures the answers.
 * LoginMixPlayers prepares the players, GiveMixPlayersGems can credit them directly in the store,
 * and RunGameMix then runs one thread per player until the time is up or stop is set. Each thread
 * has its own MixClient, which gathers latencies and failures; these are merged after all threads
 * have ended.
 */
#include "server/cluster/GameMixLoad.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

struct Call {
    std::string path;
    std::string body;
};

const std::vector<Call>& LoadingCalls() {
    static const std::vector<Call> calls = {
        {"/v1/functions/getGameSettings", R"({"args":{"Language":"EN"}})"},
        {"/v1/functions/getLevels", R"({"args":null})"},
        {"/v1/functions/getShopCatalog", R"({"args":null})"},
        {"/v1/functions/getHeroesCatalog", R"({"args":{"CatalogVersion":"HeroesCatalog"}})"},
    };
    return calls;
}

// Gives 0 for no answer, for success and for a body that is not a JSON object. Parsing is told not
// to throw, and a failed parse yields a value for which is_object() is false.
int ErrorCode(const httplib::Result& answer) {
    if (!answer || answer->status == 200)
        return 0;
    const auto body = nlohmann::json::parse(answer->body, nullptr, false);
    return body.is_object() ? body.value("code", 0) : 0;
}

// Belongs to one thread, as its latencies and failures are not locked. It keeps a reference to the
// options, which must outlive it.
class MixClient {
public:
    MixClient(int port, const MixOptions& options, Clock::time_point until, const std::atomic<bool>* stop)
        : client("127.0.0.1", port), options(options), until(until), stop(stop) {
        // Reusing the connection keeps its set-up time out of most samples, and no-delay keeps
        // small requests from waiting to be merged.
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(2, 0);
        client.set_read_timeout(15, 0);
    }

    bool Over() const { return Clock::now() >= until || (stop && *stop); }

    // One request, timed and reported.
    httplib::Result Send(const std::string& path, const std::string& body, const httplib::Headers& headers) {
        const auto started = Clock::now();
        auto answer = client.Post(path, headers, body, "application/json");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // Status 0 stands for a request that got no answer at all.
        if (options.onAnswer)
            options.onAnswer(answer ? answer->status : 0, ErrorCode(answer));
        // Only a 200 adds a latency; refusals count as failures, so quick rejections do not make
        // the percentiles look better.
        if (answer && answer->status == 200) {
            latencies.push_back(ms);
        } else {
            ++failures;
        }
        return answer;
    }

    // A call that changes something: repeated with the same key until answered or the run ends.
    bool SendUntilAnswered(const std::string& path, const std::string& body, httplib::Headers headers,
                           const std::string& key) {
        // Every retry carries the same key, so the server can recognise a repeat whose first
        // answer was lost.
        headers.emplace("Idempotency-Key", key);
        for (int attempt = 0;; ++attempt) {
            auto answer = Send(path, body, headers);
            if (answer && answer->status == 200)
                return true;
            // A 4xx other than a rate limit will not change by repeating.
            if (answer && answer->status >= 400 && answer->status < 500 && answer->status != 429)
                return false;
            // Checked only after a failed try, so each call is sent at least once even when time
            // has just run out.
            if (Over())
                return false;
            // The pause grows by 20 ms a try, from 20 ms up to 200 ms from the tenth on.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(20 * (attempt + 1), 200)));
        }
    }

    // A refused login returns before the player is touched, so an earlier token stays in place.
    bool Login(MixPlayer& player) {
        const auto body = nlohmann::json{{"device_id", player.deviceId}}.dump();
        auto answer = Send("/v1/auth/device", body, {});
        if (!answer || answer->status != 200)
            return false;
        const auto parsed = nlohmann::json::parse(answer->body, nullptr, false);
        player.playerId = parsed.value("player_id", "");
        player.token = parsed.value("session_token", "");
        return !player.token.empty();
    }

    httplib::Client client;
    const MixOptions& options;
    Clock::time_point until;
    const std::atomic<bool>* stop;
    std::vector<double> latencies;
    std::uint64_t failures = 0;
};

} // namespace

// Players who cannot log in are left out, so the result may be shorter than count. The device ids
// are prefix-0, prefix-1 and so on; using a prefix again logs in to the same accounts.
std::vector<MixPlayer> LoginMixPlayers(int port, int count, const std::string& prefix) {
    std::vector<MixPlayer> players;
    MixOptions quiet;
    // The 30 seconds limit only the retries inside SendUntilAnswered; the loop still tries every
    // player.
    MixClient client(port, quiet, Clock::now() + std::chrono::seconds(30), nullptr);
    for (int i = 0; i < count; ++i) {
        MixPlayer player;
        player.deviceId = prefix + "-" + std::to_string(i);
        if (!client.Login(player))
            continue;
        const httplib::Headers auth = {{"Authorization", "Bearer " + player.token}};
        client.SendUntilAnswered("/v1/functions/initUserInternalData", R"({"args":null})", auth,
                                 "init-" + player.deviceId);
        players.push_back(std::move(player));
    }
    return players;
}

void GiveMixPlayersGems(Store& store, const std::vector<MixPlayer>& players, std::int64_t gems) {
    for (const auto& player : players) {
        // Leaving an iteration early skips Commit, so a player whose state cannot be read gets no
        // gems.
        auto transaction = store.BeginPlayerTransaction(player.playerId, 0);
        if (!transaction)
            continue;
        auto state = nlohmann::json::parse(transaction->LoadState().value_or("{}"), nullptr, false);
        if (!state.is_object())
            continue;
        state["Currencies"]["GE"] = state["Currencies"].value("GE", std::int64_t{0}) + gems;
        // The new state and its ledger entry are committed in one transaction, so that the balance
        // and the ledger agree.
        transaction->SaveState(state.dump(), state.value("EquippedPortrait", ""));
        transaction->AppendLedger({LedgerEntry{"GE", gems, "loadTestGrant"}}, "loadTestGrant", "");
        transaction->Commit();
    }
}

// Also updates the players passed in: their tokens change on a new login and boughtKeys grows with
// each answered purchase.
MixFigures RunGameMix(std::vector<MixPlayer>& players, const MixOptions& options, const std::atomic<bool>* stop) {
    const auto started = Clock::now();
    const auto until = started + options.duration;
    // Sized before the threads start, so each one can write its own slot without a lock and
    // nothing is reallocated under it.
    std::vector<std::vector<double>> latencies(players.size());
    std::vector<std::uint64_t> failures(players.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t p = 0; p < players.size(); ++p) {
        // p is captured by value because the loop goes on changing it; the rest is by reference
        // and lives until the joins. options.onAnswer is called from all these threads, so it must
        // cope with concurrent calls.
        threads.emplace_back([&, p] {
            MixPlayer& player = players[p];
            MixClient client(options.port, options, until, stop);
            const auto& loading = LoadingCalls();
            for (std::size_t round = 0; !client.Over(); ++round) {
                // With reloginEvery at 10, rounds 10, 20 and so on log in again. The token may
                // then be new, which is why the header below is rebuilt each round.
                if (options.reloginEvery > 0 && round > 0 && round % options.reloginEvery == 0)
                    client.Login(player);
                const httplib::Headers auth = {{"Authorization", "Bearer " + player.token}};
                // Takes the loading calls in turn: with four of them, round 5 sends the second.
                client.Send(loading[round % loading.size()].path, loading[round % loading.size()].body, auth);
                // The round number makes each purchase a new one, while retries within the round
                // share the key.
                const auto key = player.deviceId + "-buy-" + std::to_string(round);
                if (client.SendUntilAnswered("/v1/functions/buyProductWithCurrency",
                                             R"({"args":{"ProductId":"coin1"}})", auth, key)) {
                    player.boughtKeys.push_back(key);
                }
                // Results come faster than play here, so most are refused (TooManyMatchResults).
                client.SendUntilAnswered("/v1/functions/gameWonEndlessMode", R"({"args":{"Score":12}})", auth,
                                         player.deviceId + "-win-" + std::to_string(round));
            }
            latencies[p] = std::move(client.latencies);
            failures[p] = client.failures;
        });
    }
    // The slots may be read only once every thread has finished writing.
    for (auto& thread : threads)
        thread.join();

    MixFigures figures;
    figures.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::vector<double> all;
    for (std::size_t p = 0; p < players.size(); ++p) {
        all.insert(all.end(), latencies[p].begin(), latencies[p].end());
        figures.failures += failures[p];
        figures.purchases += players[p].boughtKeys.size();
    }
    // Counts successful requests only; failures are reported apart.
    figures.requests = all.size();
    if (!all.empty()) {
        std::sort(all.begin(), all.end());
        // With 200 samples the median is index 100 and p99 is index 198 of the sorted list.
        figures.p50Ms = all[all.size() / 2];
        figures.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    }
    return figures;
}

} // namespace server
