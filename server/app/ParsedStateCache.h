#pragma once
// The parsed state documents of the players served last, lent to one call at a time. A game
// start reads the same document with half a dozen calls in a row, and parsing it is the largest
// part of a read's own work. An entry serves only the exact text it was parsed from, so a
// document written since (by this instance or another) is parsed afresh; a call hands the
// document back only when it left it as it was.

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class ParsedStateCache {
public:
    // capacity: documents kept over all players; larger documents than maxTextBytes are not kept.
    explicit ParsedStateCache(std::size_t capacity = 2048, std::size_t maxTextBytes = 16 * 1024);

    // The document parsed from text: the one lent back for this player when it was parsed from
    // the same text, else parsed now (discarded when the text is not JSON).
    nlohmann::json Take(const std::string& playerId, const std::string& text);
    // Keeps a document that is still exactly what text parses to, for the player's next call.
    void Lend(const std::string& playerId, const std::string& text, nlohmann::json document);

    std::size_t Hits() const;

private:
    struct Entry {
        std::string text;
        std::optional<nlohmann::json> document; // empty while a call holds it
    };
    struct Shard {
        mutable std::mutex mutex;
        std::unordered_map<std::string, Entry> entries;
        std::size_t hits = 0;
    };
    static constexpr std::size_t SHARDS = 16;
    Shard& ShardOf(const std::string& playerId);

    std::size_t perShard;
    std::size_t maxTextBytes;
    std::array<Shard, SHARDS> shards;
};

} // namespace server
