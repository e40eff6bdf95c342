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
        // Most calls change nothing; they run beside each other on a read snapshot, and only a call
        // that writes runs again under the player's lock (on SQLite, the single writer).
        auto transaction = store.BeginPlayerRead(call.playerId, clock());
        if (!transaction) {
            observe();
            return ApiError{ErrorCode::AccountNotFound, "The account no longer exists", {}, 0};
        }
        std::optional<Result<std::string>> answer;
        try {
            answer.emplace(RunLocked(*transaction, function, call, outcome));
        } catch (const WriteNeeded&) {
            transaction.reset();
            // Answered only once durable: on SQLite the write may commit with others (and run
            // on their thread), so nothing here may depend on this thread.
            store.WritePlayer(call.playerId, clock(), [&](PlayerTransaction* locked) {
                if (!locked)
                    throw std::runtime_error("the account vanished during a call");
                answer.emplace(RunLocked(*locked, function, call, outcome));
            });
        }
        observe();
        return *answer;
    } catch (...) {
        observe();
        throw;
    }
}

Result<std::string> FunctionRunner::RunLocked(PlayerTransaction& transaction, CloudFunction function,
                                              const FunctionCall& call, std::string& outcome) {
    const std::string key = call.idempotencyKey.value_or("");
    if (call.idempotencyKey) {
        if (auto stored = transaction.FindAnswer(key)) {
            if (stored->function != call.function) {
                outcome = "invalid";
                return InvalidField("IdempotencyKey", "This key was already used for another function.");
            }
            outcome = "replayed";
            if (!nlohmann::json::accept(stored->answer))
                throw std::runtime_error("a stored answer is not JSON");
            return std::move(stored->answer);
        }
    }

    const auto text = transaction.LoadState();
    nlohmann::json state = text ? nlohmann::json::parse(*text, nullptr, false) : NewPlayerState(content);
    // A document that no longer parses is kept as it is for an operator to look at, never overwritten.
    if (state.is_discarded() || !state.is_object()) {
        throw std::runtime_error("a player's state document is corrupt");
    }
    // A new player's starting balances are the ledger's first rows, so the ledger alone adds up
    // to every balance.
    std::vector<LedgerEntry> opening;
    if (!text) {
        for (const char* currency : {"CO", "GE"}) {
            const auto amount = state[StateKeys::CURRENCIES].value(currency, std::int64_t{0});
            if (amount != 0)
                opening.push_back(LedgerEntry{currency, amount, "startingBalance"});
        }
    }

    std::vector<LedgerEntry> ledger;
    FunctionContext context{content,
                            transaction.Player().playerId,
                            transaction.Player().displayName,
                            state,
                            ledger,
                            transaction.Leaderboard(),
                            clock(),
                            FreshSeed()};
    FunctionOutcome result;
    try {
        result = function(context, call.args);
    } catch (const InvalidArgument& invalid) {
        outcome = "invalid";
        return InvalidField(invalid.field, invalid.what());
    }

    if (result.error) {
        // The function refused: nothing it may have changed is kept.
        outcome = "refused";
        transaction.Commit();
        return JsonText({{"result", nullptr},
                         {"error", {{"name", result.error->name}, {"message", result.error->message}}}});
    }
    outcome = "ok";
    std::string answer = AnswerText(result);
    // Only a call that changed something keeps its answer for replays. Running a call that changed
    // nothing again can grant nothing either, and the large answers of the loading reads would
    // otherwise pile up in the idempotency table on every start of the game.
    const bool stateChanged =
        !text || (result.stateChanged ? *result.stateChanged : state != nlohmann::json::parse(*text));
    if (stateChanged || !ledger.empty()) {
        transaction.SaveState(JsonText(state), EquippedPortrait(state));
        if (!opening.empty())
            transaction.AppendLedger(opening, "newPlayer", "");
        transaction.AppendLedger(ledger, call.function, key);
        if (call.idempotencyKey)
            transaction.SaveAnswer(key, call.function, answer);
    }
    transaction.Commit();
    return answer;
}

} // namespace server
