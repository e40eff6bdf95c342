/*
 * Checks the arguments of a call and moves currency so that the player's balances and the ledger
 * stay in step. A body reads its input through `Args`, then spends or grants, which writes the new
 * balance and its ledger row together; `CheckLedger` later compares the documents before and after
 * with those rows. A body that edits a balance directly would therefore fail that check. Bad
 * arguments throw `InvalidArgument`, refusals by the rules throw `FunctionRefused`, and mistakes
 * in server code throw `logic_error`.
 */
#include "server/functions/FunctionSupport.h"

#include "server/functions/PlayerState.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace server {

// `FunctionRefused` does not derive from `std::exception`, so a handler for that type will not
// catch it; the registry catches it by name.
void Refuse(std::string name, std::string message) {
    throw FunctionRefused{std::move(name), std::move(message)};
}

Args::Args(const nlohmann::json& args) : args(args.is_null() ? nlohmann::json::object() : args) {
    // The parameter hides the member of the same name, so `this->` is needed to test the stored
    // value. A null argument has already become an empty object there and passes.
    if (!this->args.is_object()) {
        throw InvalidArgument("args", "must be an object");
    }
}

bool Args::Has(const std::string& key) const {
    // A key holding null counts as absent. `contains` must come first, because reading a missing
    // key from a const JSON object is undefined.
    return args.contains(key) && !args[key].is_null();
}

// The reference points into the stored arguments and is valid only while this `Args` lives.
const nlohmann::json& Args::Field(const std::string& key) const {
    if (!Has(key)) {
        throw InvalidArgument(key, "is required");
    }
    return args[key];
}

std::string Args::Text(const std::string& key, std::size_t maxLength) const {
    const nlohmann::json& value = Field(key);
    if (!value.is_string()) {
        throw InvalidArgument(key, "must be a text");
    }
    const auto& text = value.get_ref<const std::string&>();
    // The length is counted in bytes, so an accented letter in UTF-8 uses two or more of the
    // limit.
    if (text.empty() || text.size() > maxLength) {
        throw InvalidArgument(key, "must be 1 to " + std::to_string(maxLength) + " characters long");
    }
    return text;
}

std::int64_t Args::Int(const std::string& key, std::int64_t min, std::int64_t max) const {
    const nlohmann::json& value = Field(key);
    // Accepts signed and unsigned integers, but not 3.0, which JSON parsing stores as a
    // floating-point number.
    if (!value.is_number_integer()) {
        throw InvalidArgument(key, "must be a whole number");
    }
    // A huge unsigned value would wrap as int64; compare it as unsigned first.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        throw InvalidArgument(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
        throw InvalidArgument(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

std::vector<std::string> Args::TextList(const std::string& key, std::size_t count,
                                        std::size_t maxLength) const {
    const nlohmann::json& value = Field(key);
    // The count must match exactly; repeated texts are not refused here.
    if (!value.is_array() || value.size() != count) {
        throw InvalidArgument(key, "must be a list of " + std::to_string(count) + " texts");
    }
    std::vector<std::string> texts;
    for (const nlohmann::json& item : value) {
        if (!item.is_string() || item.get_ref<const std::string&>().empty() ||
            item.get_ref<const std::string&>().size() > maxLength) {
            throw InvalidArgument(key,
                                  "must hold texts of 1 to " + std::to_string(maxLength) + " characters");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

void Args::RequireCatalogVersion() const {
    if (Text("CatalogVersion") != "HeroesCatalog") {
        throw InvalidArgument("CatalogVersion", "must be \"HeroesCatalog\"");
    }
}

std::int64_t Balance(const nlohmann::json& state, const std::string& currency) {
    // `at` throws when the currency is missing instead of creating it, so the state must be
    // completed before a body runs.
    return state.at(StateKeys::CURRENCIES).at(currency).get<std::int64_t>();
}

bool CanAfford(const nlohmann::json& state, const std::string& currency, std::int64_t amount) {
    return Balance(state, currency) >= amount;
}

void Spend(FunctionContext& ctx, const std::string& currency, std::int64_t amount,
           const std::string& reason) {
    // Prices come from server code, so a negative one is a programming mistake rather than a
    // refusal. Without this check it would raise the balance.
    if (amount < 0) {
        throw std::logic_error("negative price for " + reason);
    }
    std::int64_t balance = Balance(ctx.state, currency);
    if (balance < amount) {
        Refuse("InsufficientFunds",
               "needs " + std::to_string(amount) + " " + currency + ", has " + std::to_string(balance));
    }
    // A free purchase succeeds without leaving an empty ledger row.
    if (amount == 0) {
        return;
    }
    ctx.state[StateKeys::CURRENCIES][currency] = balance - amount;
    ctx.ledger.push_back({currency, -amount, reason});
}

std::int64_t Grant(FunctionContext& ctx, const std::string& currency, std::int64_t amount,
                   const std::string& reason) {
    if (amount < 0) {
        throw std::logic_error("negative grant for " + reason);
    }
    if (amount == 0) {
        return 0;
    }
    // The game reads balances as 32-bit numbers; a balance is kept within that range.
    std::int64_t balance = Balance(ctx.state, currency);
    // With a balance of 2,147,483,600 and a grant of 100, only 47 fits, so 47 is added, recorded
    // and returned. Callers should report the returned amount, not the one they asked for.
    std::int64_t granted = std::min<std::int64_t>(amount, INT32_MAX - balance);
    if (granted <= 0) {
        return 0;
    }
    ctx.state[StateKeys::CURRENCIES][currency] = balance + granted;
    ctx.ledger.push_back({currency, granted, reason});
    return granted;
}

void CheckLedger(const nlohmann::json& before, const nlohmann::json& after,
                 const std::vector<LedgerEntry>& ledger) {
    for (const char* currency : {"CO", "GE"}) {
        std::int64_t sum = 0;
        for (const LedgerEntry& entry : ledger) {
            if (entry.currency == currency) {
                sum += entry.delta;
            }
        }
        std::int64_t now = Balance(after, currency);
        // Only totals are compared: rows of -50 and +20 match a balance that fell by 30. `Guarded`
        // runs this before it hands back the new state and rows, so a mismatch leaves the caller's
        // document and ledger untouched.
        if (now < 0 || now - Balance(before, currency) != sum) {
            throw std::logic_error(std::string("ledger does not match the ") + currency + " balance");
        }
    }
}

} // namespace server
