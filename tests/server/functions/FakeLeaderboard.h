#pragma once
// An in-memory leaderboard for function tests: best score per player and period, ranked by score
// (ties by player id), answering for the player whose call is running.

#include "server/functions/CloudFunction.h"

#include <map>
#include <string>

namespace server {

class FakeLeaderboard : public LeaderboardAccess {
public:
    struct Player {
        std::string displayName;
        std::string portraitId;
    };

    // Who calls next, and how that player shows on the board.
    void SetCaller(const std::string& playerId, Player player);
    // A score of another player, or of the caller, set directly.
    void Put(const std::string& period, const std::string& playerId, std::int64_t score, Player player);

    void SubmitScore(const std::string& period, std::int64_t score) override;
    std::optional<LeaderboardEntry> OwnEntry(const std::string& period) override;
    std::vector<LeaderboardEntry> Top(const std::string& period, int count) override;
    std::int64_t EntryCount(const std::string& period) override;

    int submitted = 0;

private:
    std::vector<LeaderboardEntry> Ranked(const std::string& period) const;

    std::string caller;
    std::map<std::string, Player> players;
    std::map<std::string, std::map<std::string, std::int64_t>> scores; // period -> player -> best
};

} // namespace server
