#pragma once
// What every cloud function body shares: reading its arguments strictly, refusing a request as a
// typed function error, and moving currencies with a ledger row for every change.

#include "server/functions/CloudFunction.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// A request the game rules refuse (cannot afford, not owned...). The registry turns it into a
// FunctionError and drops every change the body made before.
struct FunctionRefused {
    std::string name;
    std::string message;
};

[[noreturn]] void Refuse(std::string name, std::string message);

// The argument object of a call. The client is never trusted: each read checks type and range and
// throws InvalidArgument naming the field.
class Args {
public:
    explicit Args(const nlohmann::json& args);

    bool Has(const std::string& key) const;
    std::string Text(const std::string& key, std::size_t maxLength = 64) const;
    std::int64_t Int(const std::string& key, std::int64_t min, std::int64_t max) const;
    std::vector<std::string> TextList(const std::string& key, std::size_t count,
                                      std::size_t maxLength = 64) const;
    // The hero and portrait functions name the catalog they mean; there is one.
    void RequireCatalogVersion() const;

private:
    const nlohmann::json& Field(const std::string& key) const;
    nlohmann::json args;
};

std::int64_t Balance(const nlohmann::json& state, const std::string& currency);
// Whether the player holds at least `amount` of "CO" or "GE". Purchases the player cannot afford
// answer the zero result the game reads as "nothing bought" instead of an error.
bool CanAfford(const nlohmann::json& state, const std::string& currency, std::int64_t amount);
// Takes `amount` of "CO" or "GE", refusing with "InsufficientFunds" when the player holds less.
void Spend(FunctionContext& ctx, const std::string& currency, std::int64_t amount, const std::string& reason);
// Answers what was granted: a balance never grows past what the game can show (2^31 - 1).
std::int64_t Grant(FunctionContext& ctx, const std::string& currency, std::int64_t amount,
                   const std::string& reason);

// Checks the invariant between a state before and after a call: every balance change has its
// ledger rows and no balance is negative. A failure is our own bug, so it throws logic_error.
void CheckLedger(const nlohmann::json& before, const nlohmann::json& after,
                 const std::vector<LedgerEntry>& ledger);

} // namespace server
