/*
 * Keeps leaderboards in memory, with scores stored per period and player details shared by all
 * periods. Reads rebuild and sort the period's list, so ranks follow the current scores. SetCaller
 * must come before SubmitScore and OwnEntry, which act for that player; Put enters a score for a
 * given player and leaves the caller alone.
 */
#include "FakeLeaderboard.h"

#include <algorithm>

namespace server {

void FakeLeaderboard::SetCaller(const std::string& playerId, Player player) {
    caller = playerId;
    players[playerId] = std::move(player);
}

void FakeLeaderboard::Put(const std::string& period, const std::string& playerId, std::int64_t score,
                          Player player) {
    players[playerId] = std::move(player);
    scores[period][playerId] = score;
}

void FakeLeaderboard::SubmitScore(const std::string& period, std::int64_t score) {
    ++submitted;
    std::int64_t& best = scores[period][caller];
    // Keeps the better score: 50 after 80 leaves 80. A first entry starts at 0, so a negative
    // score is stored as 0.
    best = std::max(best, score);
}

std::vector<LeaderboardEntry> FakeLeaderboard::Ranked(const std::string& period) const {
    std::vector<LeaderboardEntry> entries;
    auto found = scores.find(period);
    if (found == scores.end()) {
        return entries;
    }
    for (const auto& [playerId, score] : found->second) {
        // Throws when a scored player has no details, as after SubmitScore without SetCaller.
        const Player& player = players.at(playerId);
        entries.push_back({playerId, player.displayName, score, 0, player.portraitId});
    }
    std::sort(entries.begin(), entries.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        // Equal scores are ordered by player id, which keeps ranks repeatable.
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Ranks start at 0 for the best score.
        entries[i].rank = static_cast<std::int64_t>(i);
    }
    return entries;
}

std::optional<LeaderboardEntry> FakeLeaderboard::OwnEntry(const std::string& period) {
    for (const LeaderboardEntry& entry : Ranked(period)) {
        if (entry.playerId == caller) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<LeaderboardEntry> FakeLeaderboard::Top(const std::string& period, int count) {
    std::vector<LeaderboardEntry> entries = Ranked(period);
    entries.resize(std::min<std::size_t>(entries.size(), static_cast<std::size_t>(count)));
    return entries;
}

std::int64_t FakeLeaderboard::EntryCount(const std::string& period) {
    return static_cast<std::int64_t>(Ranked(period).size());
}

} // namespace server
