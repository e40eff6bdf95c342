/*
 * Runs a cloud function by name against one in-memory player and checks the bookkeeping around it.
 * Call copies the state, hands the live one to the function, then compares balances with the
 * ledger rows it wrote. Result, ErrorName and InvalidField all go through Call, so they get the
 * same checks. State, clock, seed and leaderboard carry over from one call to the next.
 */
#include "FunctionHarness.h"

#include "server/content/LoadContent.h"
#include "server/functions/PlayerState.h"

#include <filesystem>

namespace server {

const Content& ShippedContent() {
    // Loaded on the first call and kept until the program ends, so harnesses can hold it by
    // reference.
    static const Content content =
        LoadContent(std::filesystem::path(HALVANE_SOURCE_DIR) / "content" / "server");
    return content;
}

FunctionHarness::FunctionHarness(const Content& content, std::string playerId)
    : content(content), playerId(std::move(playerId)), state(NewPlayerState(content)) {
    // The parameter playerId has been moved from by now, hence the member is read through this->.
    leaderboard.SetCaller(this->playerId, {"Player " + this->playerId, state["EquippedPortrait"]});
}

FunctionOutcome FunctionHarness::Call(const std::string& name, const nlohmann::json& args) {
    CloudFunction function = FindCloudFunction(name);
    if (!function) {
        ADD_FAILURE() << "no cloud function " << name;
        return {};
    }
    // Balances are compared with the state as the function sees it, after an older or missing
    // document has been completed with a new player's values.
    const nlohmann::json untouched = state;
    nlohmann::json before = state;
    CompleteState(before, content);
    std::vector<LedgerEntry> rows;
    // Each call gets its own seed, and the seed advances even when the function throws.
    FunctionContext ctx{content, playerId, "Player " + playerId, state, rows, leaderboard, now, seed++};
    FunctionOutcome outcome = function(ctx, args);
    for (const char* currency : {"CO", "GE"}) {
        std::int64_t sum = 0;
        for (const LedgerEntry& row : rows) {
            sum += row.currency == currency ? row.delta : 0;
            EXPECT_NE(row.delta, 0) << name << " wrote an empty ledger row";
            EXPECT_FALSE(row.reason.empty()) << name;
        }
        std::int64_t balance = state["Currencies"][currency].get<std::int64_t>();
        EXPECT_GE(balance, 0) << name;
        EXPECT_EQ(balance - before["Currencies"][currency].get<std::int64_t>(), sum)
            << name << " moved " << currency << " without its ledger rows";
    }
    if (outcome.error) {
        // Compared with the raw copy, not the completed one: a refused call may not even fill in
        // missing fields.
        EXPECT_EQ(state, untouched) << name << " changed the state although it was refused";
    }
    // Skipped when the function throws, so lastRows then still holds the rows of the call before.
    lastRows = rows;
    ledger.insert(ledger.end(), rows.begin(), rows.end());
    return outcome;
}

nlohmann::json FunctionHarness::Result(const std::string& name, const nlohmann::json& args) {
    FunctionOutcome outcome = Call(name, args);
    EXPECT_FALSE(outcome.error) << name << " refused: " << outcome.error->name << " "
                                << outcome.error->message;
    return outcome.ResultValue();
}

std::string FunctionHarness::ErrorName(const std::string& name, const nlohmann::json& args) {
    FunctionOutcome outcome = Call(name, args);
    EXPECT_TRUE(outcome.error) << name << " was not refused: " << outcome.result.dump();
    return outcome.error ? outcome.error->name : "";
}

std::string FunctionHarness::InvalidField(const std::string& name, const nlohmann::json& args) {
    // An exception leaves Call before its own checks run, so the unchanged state is checked here.
    nlohmann::json before = state;
    try {
        Call(name, args);
    } catch (const InvalidArgument& invalid) {
        EXPECT_EQ(state, before) << name << " changed the state on an invalid argument";
        return invalid.field;
    }
    return "";
}

void FunctionHarness::SetBalance(std::int64_t coins, std::int64_t gems) {
    state["Currencies"] = {{"CO", coins}, {"GE", gems}};
}

} // namespace server
