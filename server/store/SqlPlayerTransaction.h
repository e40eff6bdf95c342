#pragma once

#include "server/store/SqlWriteTransaction.h"
#include "server/store/Store.h"

#include <memory>

namespace server {

class SqlPlayerTransaction : public PlayerTransaction, private LeaderboardAccess {
public:
    // The player's state document, when it was read in the same transaction already (nullopt
    // inside: the player has none).
    using KnownDocument = std::optional<std::optional<std::string>>;
    // readOnly: every write throws WriteNeeded (see Store::BeginPlayerRead).
    SqlPlayerTransaction(std::unique_ptr<SqlWriteTransaction> transaction, Account player, std::int64_t now,
                         bool readOnly = false, KnownDocument document = std::nullopt);
    // On a transaction someone else owns (a write of a batch).
    SqlPlayerTransaction(SqlWriteTransaction& transaction, Account player, std::int64_t now,
                         KnownDocument document = std::nullopt);

    const Account& Player() const override { return player; }
    std::optional<StoredAnswer> FindAnswer(const std::string& idempotencyKey) override;
    std::optional<std::string> LoadState() override;
    void SaveState(const std::string& document, const std::string& equippedPortrait) override;
    void AppendLedger(const std::vector<LedgerEntry>& entries, const std::string& function,
                      const std::string& idempotencyKey) override;
    void SaveAnswer(const std::string& idempotencyKey, const std::string& function,
                    const std::string& answer) override;
    LeaderboardAccess& Leaderboard() override { return *this; }
    void Commit() override { transaction.Commit(); }

private:
    void SubmitScore(const std::string& period, std::int64_t score) override;
    std::optional<LeaderboardEntry> OwnEntry(const std::string& period) override;
    std::vector<LeaderboardEntry> Top(const std::string& period, int count) override;
    std::int64_t EntryCount(const std::string& period) override;

    std::unique_ptr<SqlWriteTransaction> owned;
    SqlWriteTransaction& transaction;
    Account player;
    std::int64_t now;
    bool readOnly;
    KnownDocument document;
};

} // namespace server
