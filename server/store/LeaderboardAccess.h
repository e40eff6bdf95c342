#pragma once
// The leaderboard reads and writes that cross players, answered inside a player's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    std::int64_t score = 0;
    std::int64_t rank = 0; // from 0, best score first
    // The player's equipped portrait now, read from the "EquippedPortrait" key of the player's state
    // document, so a portrait changed after the score was set shows at once.
    std::string portraitId;
};

class LeaderboardAccess {
public:
    virtual ~LeaderboardAccess() = default;
    // Keeps the best score of the calling player in the period.
    virtual void SubmitScore(const std::string& period, std::int64_t score) = 0;
    // The calling player's entry in the period, if the player has a score there.
    virtual std::optional<LeaderboardEntry> OwnEntry(const std::string& period) = 0;
    virtual std::vector<LeaderboardEntry> Top(const std::string& period, int count) = 0;
    // How many players have a score in the period; an unranked caller is shown just after them.
    virtual std::int64_t EntryCount(const std::string& period) = 0;
};

} // namespace server
