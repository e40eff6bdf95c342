#pragma once
// Runs one cloud function call for one player: first on a read snapshot, then, when it changed
// something, inside one PlayerTransaction (the player's lock) that writes the document, the
// ledger rows and the answer together, after checking that what the snapshot showed still holds
// (else the call runs again under the lock). A call carrying an Idempotency-Key that was seen
// before answers the stored first answer and runs nothing.

#include "server/app/ParsedStateCache.h"
#include "server/auth/ApiError.h"
#include "server/functions/CloudFunction.h"
#include "server/http/Metrics.h"
#include "server/store/Store.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct FunctionCall {
    std::string playerId;
    std::string function;
    nlohmann::json args; // an object or null
    std::optional<std::string> idempotencyKey;
};

class FunctionRunner {
public:
    // extra: functions found before the built-in ones (tools and tests register their own here).
    FunctionRunner(Store& store, const Content& content, Metrics& metrics,
                   std::map<std::string, CloudFunction, std::less<>> extra,
                   std::function<std::int64_t()> clock);

    // The answer body {"result": ...} or {"result": null, "error": {...}} as JSON text, or an ApiError.
    Result<std::string> Run(const FunctionCall& call);

    CloudFunction Find(std::string_view name) const;

private:
    // One run of a call on one reading of the player's data: what it answers and, when it changed
    // something, what it writes.
    struct Planned {
        Result<std::string> answer{std::string()};
        std::optional<std::string> document; // the state document the run started from
        std::string displayName;             // the player's name the run saw
        bool sawOtherPlayers = false;        // read or wrote leaderboard scores
        bool writes = false;
        std::string state;
        std::string equippedPortrait;
        std::vector<LedgerEntry> opening; // a new player's starting balances
        std::vector<LedgerEntry> ledger;
    };
    Planned Plan(PlayerTransaction& transaction, CloudFunction function, const FunctionCall& call,
                 std::string& outcome);
    // Whether a run on an earlier snapshot read what the lock shows now.
    static bool StillCurrent(PlayerTransaction& locked, const Planned& planned, const FunctionCall& call);
    static void Write(PlayerTransaction& locked, const Planned& planned, const FunctionCall& call);

    Store& store;
    const Content& content;
    Metrics& metrics;
    std::map<std::string, CloudFunction, std::less<>> extra;
    std::function<std::int64_t()> clock;
    ParsedStateCache parsedStates;
};

// Keys are what a client generates (a UUID, typically): 1 to 128 of [A-Za-z0-9_-].
bool IsValidIdempotencyKey(std::string_view key);

} // namespace server
