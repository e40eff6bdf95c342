#pragma once
// The seam between the HTTP/storage side of the backend and the game rules of each cloud function.
// The storage side opens one transaction and takes the player's lock, hands the function the
// player's state document, and commits the document and the ledger rows only when the function
// returns; a thrown exception rolls everything back.

#include "server/store/LeaderboardAccess.h"
#include "server/store/LedgerEntry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Content;

struct FunctionContext {
    const Content& content;
    std::string playerId;
    std::string displayName;
    nlohmann::json& state;            // the player's document, stored back on success
    std::vector<LedgerEntry>& ledger; // appended by the function for each currency change
    LeaderboardAccess& leaderboard;
    std::int64_t nowUnixSeconds = 0; // UTC
    std::uint64_t randomSeed = 0;    // fresh per call
};

// Thrown by a function for an argument of the wrong type, length or range; the HTTP side answers
// InvalidParams (1000) with details {field: [message]}.
struct InvalidArgument : std::runtime_error {
    InvalidArgument(std::string field, const std::string& message)
        : std::runtime_error(message), field(std::move(field)) {}
    std::string field;
};

// A failure of the function itself (not enough coins, unknown hero...): answered as
// {"result": null, "error": {"name", "message"}} and nothing is stored.
struct FunctionError {
    std::string name;
    std::string message;
};

struct FunctionOutcome {
    nlohmann::json result = nlohmann::json::object();
    // When not empty, the result already written as JSON text, and `result` is not used: an answer
    // made mostly of content is written once at load and only the player's values spliced in.
    std::string resultText;
    std::optional<FunctionError> error;
    // Whether the call changed the state document it was given (completing an older document
    // counts). Unset: the storage side compares the document with the one it loaded.
    std::optional<bool> stateChanged;

    // The result as a value, whichever way it was written.
    nlohmann::json ResultValue() const {
        return resultText.empty() ? result : nlohmann::json::parse(resultText);
    }
};

using CloudFunction = FunctionOutcome (*)(FunctionContext&, const nlohmann::json& args);

// nullptr for a name that is not a cloud function.
CloudFunction FindCloudFunction(std::string_view name);

// The state document of a player who has just been created.
nlohmann::json NewPlayerState(const Content& content);

} // namespace server
