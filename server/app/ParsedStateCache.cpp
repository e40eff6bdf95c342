/*
 * Hands a player's parsed JSON document to one caller at a time, so repeated reads of unchanged
 * text skip the parse. Take moves the document out of the player's shard and a later Lend moves it
 * back in; a Take in between misses and parses for itself. Every shard has its own mutex, and the
 * parsing runs outside it.
 */
#include "server/app/ParsedStateCache.h"

#include <functional>

namespace server {

// Integer division: 2048 over 16 shards allows 128 entries each, while a capacity under 16 gives 0
// and turns the cache off.
ParsedStateCache::ParsedStateCache(std::size_t capacity, std::size_t maxTextBytes)
    : perShard(capacity / SHARDS), maxTextBytes(maxTextBytes) {}

ParsedStateCache::Shard& ParsedStateCache::ShardOf(const std::string& playerId) {
    return shards[std::hash<std::string>{}(playerId) % SHARDS];
}

nlohmann::json ParsedStateCache::Take(const std::string& playerId, const std::string& text) {
    if (perShard > 0) {
        Shard& shard = ShardOf(playerId);
        std::lock_guard lock(shard.mutex);
        const auto found = shard.entries.find(playerId);
        if (found != shard.entries.end() && found->second.document && found->second.text == text) {
            ++shard.hits;
            nlohmann::json document = std::move(*found->second.document);
            // A moved-from optional still counts as filled; without the reset the next Take would
            // be handed an emptied document.
            found->second.document.reset();
            return document;
        }
    }
    return nlohmann::json::parse(text, nullptr, false);
}

void ParsedStateCache::Lend(const std::string& playerId, const std::string& text, nlohmann::json document) {
    if (perShard == 0 || text.size() > maxTextBytes)
        return;
    Shard& shard = ShardOf(playerId);
    std::lock_guard lock(shard.mutex);
    auto found = shard.entries.find(playerId);
    if (found == shard.entries.end()) {
        // Which player makes room matters little: a miss costs one parse.
        if (shard.entries.size() >= perShard)
            shard.entries.erase(shard.entries.begin());
        found = shard.entries.emplace(playerId, Entry{}).first;
    }
    found->second.text = text;
    found->second.document = std::move(document);
}

std::size_t ParsedStateCache::Hits() const {
    std::size_t hits = 0;
    for (const Shard& shard : shards) {
        std::lock_guard lock(shard.mutex);
        hits += shard.hits;
    }
    return hits;
}

} // namespace server
