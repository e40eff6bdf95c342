#pragma once
// The player's coins and gems, and the paid and bought amounts of a shop purchase. Amounts change
// only by what the backend reports; nothing here checks or limits them.

#include "game/data/records/JsonRead.h"

#include <cstdint>

struct UserCurrencies {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;

    std::int32_t GetCurrentCoins() const { return Coins; }
    std::int32_t GetCurrentGems() const { return Gems; }
    void AddCoins(std::int32_t amount) { Coins = Wrap(static_cast<std::int64_t>(Coins) + amount); }
    void AddGems(std::int32_t amount) { Gems = Wrap(static_cast<std::int64_t>(Gems) + amount); }
    void RemoveCoins(std::int32_t amount) { Coins = Wrap(static_cast<std::int64_t>(Coins) - amount); }
    void RemoveGems(std::int32_t amount) { Gems = Wrap(static_cast<std::int64_t>(Gems) - amount); }

private:
    // The 32-bit wrap-around the amounts always had, without signed overflow.
    static std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
};
HALVANE_RECORD_JSON(UserCurrencies, Coins, Gems)

struct CustomUserCurrencies : UserCurrencies {};
inline void from_json(const nlohmann::json& json, CustomUserCurrencies& record) {
    from_json(json, static_cast<UserCurrencies&>(record));
}
inline void to_json(nlohmann::json& json, const CustomUserCurrencies& record) {
    to_json(json, static_cast<const UserCurrencies&>(record));
}

// "PurchasedCurrencies" and "PaidCurrencies" of "buyProductWithCurrency" (the name is the backend's).
struct PurchasCurrencies {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
};
HALVANE_RECORD_JSON(PurchasCurrencies, Coins, Gems)
