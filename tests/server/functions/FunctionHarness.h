#pragma once
// One player calling cloud functions directly, the way the storage side does: a state document
// kept between calls, the ledger rows of every call, a fake leaderboard and a clock the test moves.
// Every call checks that the balances moved exactly by the call's ledger rows and stayed >= 0.

#include "FakeLeaderboard.h"

#include "server/content/Content.h"
#include "server/functions/CloudFunction.h"
#include "server/functions/Functions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace server {

// The shipped content, loaded once.
const Content& ShippedContent();

// 2026-12-23 12:00:00 UTC, a Wednesday.
constexpr std::int64_t WEDNESDAY_NOON = 1'798'027'200;
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 86'400;

class FunctionHarness {
public:
    explicit FunctionHarness(const Content& content = ShippedContent(), std::string playerId = "p1");

    // Runs the function; an unknown name fails the test. InvalidArgument propagates.
    FunctionOutcome Call(const std::string& name, const nlohmann::json& args = nullptr);
    // The result of a call that must succeed.
    nlohmann::json Result(const std::string& name, const nlohmann::json& args = nullptr);
    // The error name of a call that must be refused.
    std::string ErrorName(const std::string& name, const nlohmann::json& args = nullptr);
    // The field an InvalidArgument names, or "" when the call did not throw one.
    std::string InvalidField(const std::string& name, const nlohmann::json& args);

    std::int64_t Coins() const { return state["Currencies"]["CO"].get<std::int64_t>(); }
    std::int64_t Gems() const { return state["Currencies"]["GE"].get<std::int64_t>(); }
    void SetBalance(std::int64_t coins, std::int64_t gems);
    // Moves the clock on; match results are spaced out so the pace rule does not refuse them.
    void Wait(std::int64_t seconds) { now += seconds; }

    const Content& content;
    std::string playerId;
    nlohmann::json state;
    std::vector<LedgerEntry> ledger;   // every row of every call
    std::vector<LedgerEntry> lastRows; // the rows of the last call
    FakeLeaderboard leaderboard;
    std::int64_t now = WEDNESDAY_NOON;
    std::uint64_t seed = 1;
};

} // namespace server
