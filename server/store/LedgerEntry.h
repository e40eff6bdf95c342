#pragma once
// One currency change of a player; every change of "CO" or "GE" in the state document has one,
// written in the same transaction as the document.

#include <cstdint>
#include <string>

namespace server {

struct LedgerEntry {
    std::string currency; // "CO" or "GE"
    std::int64_t delta = 0;
    std::string reason; // e.g. "buyHero:corvo"
};

} // namespace server
