/*
 * Binds the Store operations to one dialect, one connection pool and, on SQLite, one group
 * committer, so an engine's subclass has little to add beyond its constructor arguments. Player
 * calls can start with BeginPlayerRead and move to WritePlayer when WriteNeeded is thrown. Times
 * come in as parameters, so expiries and windows follow the caller's clock, not the database's.
 */
#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/SqlDialect.h"
#include "server/store/SqlWriteTransaction.h"
#include "server/store/Store.h"

#include <memory>

namespace server {

// The Store written once in SQL both engines understand; SqliteStore and PostgresStore give it
// their connections and their dialect (locking, key columns).
class SqlStore : public Store {
public:
    SqlStore(SqlDialect dialect, ConnectionPool::Connect connect, std::size_t maxConnections);

    std::optional<LoginRecord> FindLogin(LoginKind kind, const std::string& externalId) override;
    std::optional<Account> CreateAccount(const NewAccount& account, std::int64_t now) override;
    std::optional<Account> FindAccount(const std::string& playerId) override;
    bool SetDisplayName(const std::string& playerId, const std::string& displayName) override;
    bool SetBanned(const std::string& playerId, bool banned) override;

    void InsertSession(const std::string& tokenHash, const std::string& playerId, std::int64_t createdAt,
                       std::int64_t expiresAt) override;
    std::optional<Session> FindSession(const std::string& tokenHash) override;
    std::int64_t DeleteExpiredSessions(std::int64_t now) override;
    std::int64_t DeleteAnswersBefore(std::int64_t before) override;

    // With windowSeconds 60 and a window begun at 100, an attempt at 159 counts in it; one at 160
    // opens a new window with attempts 1.
    AttemptWindow CountAttempt(const std::string& scope, const std::string& subject, std::int64_t now,
                               std::int64_t windowSeconds) override;
    std::optional<AttemptWindow> FindAttempts(const std::string& scope, const std::string& subject) override;
    void ForgetAttempts(const std::string& scope, const std::string& subject) override;
    std::int64_t DeleteAttemptsBefore(std::int64_t before) override;
    bool TakeLease(const std::string& name, const std::string& holder, std::int64_t now,
                   std::int64_t seconds) override;

    void InsertEvents(const std::string& playerId, const std::vector<UsageEvent>& events,
                      std::int64_t receivedAt) override;

    std::unique_ptr<PlayerTransaction> BeginPlayerTransaction(const std::string& playerId,
                                                              std::int64_t now) override;
    // Work must check for nullptr and call Commit itself, or its writes are rolled back. It can
    // use the caller's locals by reference even from another thread, because this call waits for
    // the outcome.
    void WritePlayer(const std::string& playerId, std::int64_t now,
                     const std::function<void(PlayerTransaction*)>& work) override;
    // Work tried here may be run again from the start by WritePlayer, so it should have no effects
    // outside the transaction before its first write.
    std::unique_ptr<PlayerTransaction> BeginPlayerRead(const std::string& playerId,
                                                       std::int64_t now) override;

    std::vector<LedgerRow> Ledger(const std::string& playerId) override;
    std::optional<std::string> State(const std::string& playerId) override;
    std::int64_t SchemaVersion() override;
    std::optional<WriterStatistics> Writer() const override;

private:
    static std::string WithoutDeviceLogins(SqlWriteTransaction& transaction,
                                           const std::string& attributesJson);
    // The mode decides the connection: Write takes SQLite's writer when there is a group
    // committer, while ReadOnly leases from the pool.
    std::unique_ptr<PlayerTransaction> BeginPlayer(const std::string& playerId, std::int64_t now,
                                                   SqlWriteTransaction::Mode mode);
    // Runs work(SqlWriteTransaction&) as one write; returns once it is durable. Work that does
    // not Commit leaves nothing behind.
    void Write(const std::function<void(SqlWriteTransaction&)>& work);
    // Runs one statement as its own write transaction and answers the rows it changed.
    std::int64_t WriteOne(std::string_view sql, const std::vector<SqlParam>& params);

    SqlDialect dialect;
    ConnectionPool pool;
    // Null otherwise, which makes SqlWriteTransaction lease from the pool for writes too. Declared
    // last, so it is destroyed while pool and dialect still exist.
    std::unique_ptr<GroupCommit> groupCommit; // SQLite only
};

std::string LoginKindName(LoginKind kind);

} // namespace server
