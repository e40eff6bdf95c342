/*
 * Carries out the reads and writes of one player's call on a SqlWriteTransaction, which it either
 * owns or borrows from a batch. Writes stay pending until Commit is called, and all of them carry
 * the same time, given at construction. A read-only instance throws WriteNeeded before a write
 * reaches the database, so the caller can start again with a writing one. The state document is
 * kept in memory once it is known, which spares LoadState its query.
 */
#include "server/store/SqlPlayerTransaction.h"

namespace server {

// The header declares owned before transaction, so owned is already filled when the reference is
// taken from it. Swapping the two members would dereference a pointer not yet set.
SqlPlayerTransaction::SqlPlayerTransaction(std::unique_ptr<SqlWriteTransaction> transaction, Account player,
                                           std::int64_t now, bool readOnly, KnownDocument document)
    : owned(std::move(transaction)), transaction(*owned), player(std::move(player)), now(now), readOnly(readOnly),
      document(std::move(document)) {}

// Here owned stays empty, and the borrowed transaction must outlive this object.
SqlPlayerTransaction::SqlPlayerTransaction(SqlWriteTransaction& transaction, Account player, std::int64_t now,
                                           KnownDocument document)
    : transaction(transaction), player(std::move(player)), now(now), readOnly(false),
      document(std::move(document)) {}

// The key is looked up together with the player, so two players may use the same key. The function
// name comes back too, which lets the caller see whether the key belonged to another function.
std::optional<StoredAnswer> SqlPlayerTransaction::FindAnswer(const std::string& idempotencyKey) {
    auto result = transaction.Execute(
        "SELECT function_name, answer FROM idempotency WHERE player_id = ? AND idem_key = ?",
        {player.playerId, idempotencyKey});
    if (result.Empty())
        return std::nullopt;
    return StoredAnswer{result.Text(0, 0), result.Text(0, 1)};
}

std::optional<std::string> SqlPlayerTransaction::LoadState() {
    // The outer optional says whether the document is known, the inner one whether the player has
    // any. A known absence therefore returns nullopt here without a query.
    if (document)
        return *document;
    auto result =
        transaction.Execute("SELECT document FROM player_state WHERE player_id = ?", {player.playerId});
    if (result.Empty())
        return std::nullopt;
    return result.Text(0, 0);
}

void SqlPlayerTransaction::SaveState(const std::string& document, const std::string& equippedPortrait) {
    if (readOnly)
        throw WriteNeeded{};
    transaction.Execute(
        "INSERT INTO player_state (player_id, document, equipped_portrait, updated_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (player_id) DO UPDATE SET document = excluded.document, "
        "equipped_portrait = excluded.equipped_portrait, updated_at = excluded.updated_at",
        {player.playerId, document, equippedPortrait, now});
    // A later LoadState in this transaction then returns what was just saved instead of the
    // document read at the start.
    this->document = document;
}

void SqlPlayerTransaction::AppendLedger(const std::vector<LedgerEntry>& entries, const std::string& function,
                                        const std::string& idempotencyKey) {
    // Tested before readOnly, so a call that moved no currency can pass an empty list during a
    // read without forcing a write.
    if (entries.empty())
        return;
    if (readOnly)
        throw WriteNeeded{};
    // One statement for every row of the call (a purchase has two): one round trip on PostgreSQL.
    std::string sql = "INSERT INTO ledger (player_id, currency, delta, reason, function_name, idempotency_key, "
                      "occurred_at) VALUES ";
    std::vector<SqlParam> params;
    // Seven values for each entry, matching the seven placeholders added below: two entries give
    // two groups and 14 parameters.
    params.reserve(entries.size() * 7);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        sql += i == 0 ? "(?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?)";
        params.insert(params.end(),
                      {player.playerId, entry.currency, entry.delta, entry.reason, function, idempotencyKey, now});
    }
    transaction.Execute(sql, params);
}

void SqlPlayerTransaction::SaveAnswer(const std::string& idempotencyKey, const std::string& function,
                                      const std::string& answer) {
    if (readOnly)
        throw WriteNeeded{};
    transaction.Execute("INSERT INTO idempotency (player_id, idem_key, function_name, answer, created_at) "
                         "VALUES (?, ?, ?, ?, ?)",
                         {player.playerId, idempotencyKey, function, answer, now});
}

void SqlPlayerTransaction::SubmitScore(const std::string& period, std::int64_t score) {
    if (readOnly)
        throw WriteNeeded{};
    // Only a better score replaces the kept one; an equal score keeps the earlier time and rank.
    transaction.Execute(
        "INSERT INTO leaderboard (period, player_id, score, achieved_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (period, player_id) DO UPDATE SET score = excluded.score, achieved_at = "
        "excluded.achieved_at "
        "WHERE excluded.score > leaderboard.score",
        {period, player.playerId, score, now});
}

// The rank is the number of entries ahead, so it starts at 0. With scores 90, 80 and 80, the later
// of the two 80s has two entries ahead and gets rank 2. The comparison must stay in step with the
// ORDER BY in Top, or a player's own rank would disagree with the list.
std::optional<LeaderboardEntry> SqlPlayerTransaction::OwnEntry(const std::string& period) {
    auto own = transaction.Execute(
        "SELECT l.score, l.achieved_at, a.display_name, COALESCE(s.equipped_portrait, '') FROM leaderboard l "
        "JOIN accounts a ON a.player_id = l.player_id LEFT JOIN player_state s ON s.player_id = l.player_id "
        "WHERE l.period = ? AND l.player_id = ?",
        {period, player.playerId});
    if (own.Empty())
        return std::nullopt;
    const auto score = own.Int(0, 0);
    const auto achievedAt = own.Int(0, 1);
    // The order of Top: higher score first, then the earlier time, then the player id.
    auto ahead = transaction.Execute(
        "SELECT COUNT(*) FROM leaderboard WHERE period = ? AND (score > ? OR (score = ? AND "
        "(achieved_at < ? OR (achieved_at = ? AND player_id < ?))))",
        {period, score, score, achievedAt, achievedAt, player.playerId});
    return LeaderboardEntry{player.playerId, own.Text(0, 2), score, ahead.Int(0, 0), own.Text(0, 3)};
}

std::vector<LeaderboardEntry> SqlPlayerTransaction::Top(const std::string& period, int count) {
    std::vector<LeaderboardEntry> entries;
    // SQLite takes a negative LIMIT as no limit and PostgreSQL rejects it, so such counts are
    // answered here.
    if (count <= 0)
        return entries;
    auto result = transaction.Execute(
        "SELECT l.player_id, a.display_name, l.score, COALESCE(s.equipped_portrait, '') FROM leaderboard l "
        "JOIN accounts a ON a.player_id = l.player_id LEFT JOIN player_state s ON s.player_id = l.player_id "
        "WHERE l.period = ? ORDER BY l.score DESC, l.achieved_at ASC, l.player_id ASC LIMIT ?",
        {period, std::int64_t{count}});
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        // The row index is the rank, counted from 0 as in OwnEntry.
        entries.push_back({result.Text(r, 0), result.Text(r, 1), result.Int(r, 2),
                           static_cast<std::int64_t>(r), result.Text(r, 3)});
    }
    return entries;
}

// COUNT answers one row even for a period without entries, so reading cell (0, 0) is valid and
// gives 0.
std::int64_t SqlPlayerTransaction::EntryCount(const std::string& period) {
    return transaction.Execute("SELECT COUNT(*) FROM leaderboard WHERE period = ?", {period}).Int(0, 0);
}

} // namespace server
