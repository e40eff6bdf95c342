#include "server/app/FunctionRunner.h"

#include "server/functions/PlayerState.h"
#include "server/http/JsonFields.h"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include <cctype>
#include <chrono>

namespace server {

namespace {

std::string EquippedPortrait(const nlohmann::json& state) {
    const auto found = state.find("EquippedPortrait");
    return found != state.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Passes every call through, noting that the run saw or wrote other players' data.
class WatchedLeaderboard : public LeaderboardAccess {
public:
    explicit WatchedLeaderboard(LeaderboardAccess& inner) : inner(inner) {}
    void SubmitScore(const std::string& period, std::int64_t score) override {
        used = true;
        inner.SubmitScore(period, score);
    }
    std::optional<LeaderboardEntry> OwnEntry(const std::string& period) override {
        used = true;
        return inner.OwnEntry(period);
    }
    std::vector<LeaderboardEntry> Top(const std::string& period, int count) override {
        used = true;
        return inner.Top(period, count);
    }
    std::int64_t EntryCount(const std::string& period) override {
        used = true;
        return inner.EntryCount(period);
    }
    bool used = false;

private:
    LeaderboardAccess& inner;
};

// {"result": ...} as JsonText would write it.
std::string AnswerText(FunctionOutcome& outcome) {
    if (!outcome.resultText.empty())
        return R"({"result":)" + outcome.resultText + "}";
    nlohmann::json answer = nlohmann::json::object();
    answer["result"] = std::move(outcome.result);
    return JsonText(answer);
}

std::uint64_t FreshSeed() {
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

} // namespace

bool IsValidIdempotencyKey(std::string_view key) {
    if (key.empty() || key.size() > 128)
        return false;
    for (unsigned char c : key) {
        if (!std::isalnum(c) && c != '-' && c != '_')
            return false;
    }
    return true;
}

FunctionRunner::FunctionRunner(Store& store, const Content& content, Metrics& metrics,
                               std::map<std::string, CloudFunction, std::less<>> extra,
                               std::function<std::int64_t()> clock)
    : store(store), content(content), metrics(metrics), extra(std::move(extra)), clock(std::move(clock)) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
}

CloudFunction FunctionRunner::Find(std::string_view name) const {
    if (const auto found = extra.find(name); found != extra.end())
        return found->second;
    return FindCloudFunction(name);
}

Result<std::string> FunctionRunner::Run(const FunctionCall& call) {
    const auto function = Find(call.function);
    if (!function)
        return ApiError{ErrorCode::UnknownFunction, "No cloud function is called so", {}, 0};
    const auto started = std::chrono::steady_clock::now();
    std::string outcome = "failed";
    auto observe = [&] {
        metrics.ObserveFunction(
            call.function, outcome,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    };
    try {
        // Every call runs first on a read snapshot without any lock, beside the others. Most change
        // nothing and end there; a call that changes something takes the player's lock (on SQLite,
        // the single writer) only to write what it computed, or to run again when what it read
        // has changed meanwhile.
        auto transaction = store.BeginPlayerRead(call.playerId, clock());
        if (!transaction) {
            observe();
            return ApiError{ErrorCode::AccountNotFound, "The account no longer exists", {}, 0};
        }
        std::optional<Planned> planned;
        try {
            planned.emplace(Plan(*transaction, function, call, outcome));
        } catch (const WriteNeeded&) {
            // It wrote other players' data (a score): that runs under the lock.
        }
        transaction.reset();
        if (planned && !planned->writes) {
            observe();
            return planned->answer;
        }
        // Answered only once durable: on SQLite the write may commit with others (and run
        // on their thread), so nothing here may depend on this thread.
        store.WritePlayer(call.playerId, clock(), [&](PlayerTransaction* locked) {
            if (!locked)
                throw std::runtime_error("the account vanished during a call");
            if (!planned || !StillCurrent(*locked, *planned, call))
                planned.emplace(Plan(*locked, function, call, outcome));
            if (planned->writes) {
                Write(*locked, *planned, call);
                locked->Commit();
            }
        });
        observe();
        return planned->answer;
    } catch (...) {
        observe();
        throw;
    }
}

bool FunctionRunner::StillCurrent(PlayerTransaction& locked, const Planned& planned,
                                  const FunctionCall& call) {
    // The run read the player's document, name and idempotency key, and maybe other players'
    // scores, which are not compared here.
    if (planned.sawOtherPlayers || locked.Player().displayName != planned.displayName)
        return false;
    if (call.idempotencyKey && locked.FindAnswer(*call.idempotencyKey))
        return false;
    return locked.LoadState() == planned.document;
}

void FunctionRunner::Write(PlayerTransaction& locked, const Planned& planned, const FunctionCall& call) {
    const std::string key = call.idempotencyKey.value_or("");
    locked.SaveState(planned.state, planned.equippedPortrait);
    if (!planned.opening.empty())
        locked.AppendLedger(planned.opening, "newPlayer", "");
    locked.AppendLedger(planned.ledger, call.function, key);
    if (call.idempotencyKey)
        locked.SaveAnswer(key, call.function, planned.answer.Value());
}

FunctionRunner::Planned FunctionRunner::Plan(PlayerTransaction& transaction, CloudFunction function,
                                             const FunctionCall& call, std::string& outcome) {
    Planned planned;
    if (call.idempotencyKey) {
        if (auto stored = transaction.FindAnswer(*call.idempotencyKey)) {
            if (stored->function != call.function) {
                outcome = "invalid";
                planned.answer =
                    InvalidField("IdempotencyKey", "This key was already used for another function.");
                return planned;
            }
            outcome = "replayed";
            if (!nlohmann::json::accept(stored->answer))
                throw std::runtime_error("a stored answer is not JSON");
            planned.answer = std::move(stored->answer);
            return planned;
        }
    }

    planned.document = transaction.LoadState();
    planned.displayName = transaction.Player().displayName;
    const auto& text = planned.document;
    nlohmann::json state = text ? parsedStates.Take(call.playerId, *text) : NewPlayerState(content);
    // A document that no longer parses is kept as it is for an operator to look at, never overwritten.
    if (state.is_discarded() || !state.is_object()) {
        throw std::runtime_error("a player's state document is corrupt");
    }
    // A new player's starting balances are the ledger's first rows, so the ledger alone adds up
    // to every balance.
    if (!text) {
        for (const char* currency : {"CO", "GE"}) {
            const auto amount = state[StateKeys::CURRENCIES].value(currency, std::int64_t{0});
            if (amount != 0)
                planned.opening.push_back(LedgerEntry{currency, amount, "startingBalance"});
        }
    }

    WatchedLeaderboard leaderboard(transaction.Leaderboard());
    FunctionContext context{content,
                            transaction.Player().playerId,
                            planned.displayName,
                            state,
                            planned.ledger,
                            leaderboard,
                            clock(),
                            FreshSeed()};
    FunctionOutcome result;
    try {
        result = function(context, call.args);
    } catch (const InvalidArgument& invalid) {
        outcome = "invalid";
        planned.answer = InvalidField(invalid.field, invalid.what());
        return planned;
    }
    planned.sawOtherPlayers = leaderboard.used;
    // A function that says it left the document alone hands back the very one parsed from the
    // text, for the player's next call; only then, and as the last use of it here.
    const auto lendBack = [&] {
        if (text && result.stateChanged == false && planned.ledger.empty())
            parsedStates.Lend(call.playerId, *text, std::move(state));
    };

    if (result.error) {
        // The function refused: nothing it may have changed is kept.
        lendBack();
        outcome = "refused";
        planned.answer =
            JsonText({{"result", nullptr},
                      {"error", {{"name", result.error->name}, {"message", result.error->message}}}});
        return planned;
    }
    outcome = "ok";
    planned.answer = AnswerText(result);
    // Only a call that changed something keeps its answer for replays. Running a call that changed
    // nothing again can grant nothing either, and the large answers of the loading reads would
    // otherwise pile up in the idempotency table on every start of the game.
    const bool stateChanged =
        !text || (result.stateChanged ? *result.stateChanged : state != nlohmann::json::parse(*text));
    planned.writes = stateChanged || !planned.ledger.empty();
    if (planned.writes) {
        planned.state = JsonText(state);
        planned.equippedPortrait = EquippedPortrait(state);
    } else {
        lendBack();
    }
    return planned;
}

} // namespace server
