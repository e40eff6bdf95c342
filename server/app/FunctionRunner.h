#pragma once
// Runs one cloud function call for one player: inside one PlayerTransaction (the player's lock),
// with the state document loaded, the function run, and the document, the ledger rows and the
// answer committed together. A call carrying an Idempotency-Key that was seen before answers the
// stored first answer and runs nothing.

#include "server/auth/ApiError.h"
#include "server/functions/CloudFunction.h"
#include "server/http/Metrics.h"
#include "server/store/Store.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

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
    Result<std::string> RunLocked(PlayerTransaction& transaction, CloudFunction function,
                                  const FunctionCall& call, std::string& outcome);

    Store& store;
    const Content& content;
    Metrics& metrics;
    std::map<std::string, CloudFunction, std::less<>> extra;
    std::function<std::int64_t()> clock;
};

// Keys are what a client generates (a UUID, typically): 1 to 128 of [A-Za-z0-9_-].
bool IsValidIdempotencyKey(std::string_view key);

} // namespace server
