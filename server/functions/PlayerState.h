#pragma once
// The layout of a player's state document, the one JSON object the storage keeps per player:
//
//   "Currencies":       {"CO": coins, "GE": gems}
//   "Heroes":           {heroId: {"Level", "Exp", "Atk", "Hp", "Def", "Skins": [bought skin ids]}}
//   "Portraits":        [bought portrait ids]
//   "EquippedPortrait": portrait id (also read by the leaderboard storage)
//   "Stages":           {"Stage1": max unlocked level index, "Stage2": ..., "Stage3": ...}
//   "PendingBonus":     null or the ad bonus the last win left to claim
//   "LastMatchResultAt": unix seconds of the last accepted match result
//   "Daily":            {"NextDay": 0..6, "LastRedeemedDay": UTC day number or -1}
//   "Quests":           {"Day": UTC day number, "Progress": {type: n}, "Claimed": [types]}
//   "Wheel":            {"PrizeWonId": sector id or "", "LastSpinPeriod": period number or -1}
//   "Leaderboard":      {"ClaimedPeriod": period name of the last prize taken, or ""}

#include "server/content/Content.h"

#include <nlohmann/json.hpp>

#include <string>

namespace server {

struct StateKeys {
    static constexpr const char* CURRENCIES = "Currencies";
    static constexpr const char* HEROES = "Heroes";
    static constexpr const char* PORTRAITS = "Portraits";
    static constexpr const char* EQUIPPED_PORTRAIT = "EquippedPortrait";
    static constexpr const char* STAGES = "Stages";
    static constexpr const char* PENDING_BONUS = "PendingBonus";
    static constexpr const char* LAST_MATCH_RESULT_AT = "LastMatchResultAt";
    static constexpr const char* DAILY = "Daily";
    static constexpr const char* QUESTS = "Quests";
    static constexpr const char* WHEEL = "Wheel";
    static constexpr const char* LEADERBOARD = "Leaderboard";
};

// Adds whatever a document written by an older server lacks, with a new player's values, so every
// function can rely on the layout above.
void CompleteState(nlohmann::json& state, const Content& content);
// True when CompleteState would add nothing.
bool IsCompleteState(const nlohmann::json& state);

// The player's record of an owned hero, or nullptr.
nlohmann::json* OwnedHero(nlohmann::json& state, const std::string& heroId);
nlohmann::json NewOwnedHero(const HeroContent& hero);
// Moves an owned hero to `level` with the stats that level gives its level-1 values.
void SetHeroLevel(nlohmann::json& owned, const HeroContent& hero, const Content& content, std::int32_t level);
// {"Level", "Exp", "Atk", "Def", "Hp"} as the game reads a hero's stats.
nlohmann::json HeroStatsRecord(const nlohmann::json& owned);

bool Contains(const nlohmann::json& list, const std::string& value);

} // namespace server
