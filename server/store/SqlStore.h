#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/SqlDialect.h"
#include "server/store/SqlWriteTransaction.h"
#include "server/store/Store.h"

#include <mutex>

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

    void InsertEvents(const std::string& playerId, const std::vector<UsageEvent>& events,
                      std::int64_t receivedAt) override;

    std::unique_ptr<PlayerTransaction> BeginPlayerTransaction(const std::string& playerId,
                                                              std::int64_t now) override;
    std::unique_ptr<PlayerTransaction> BeginPlayerRead(const std::string& playerId,
                                                       std::int64_t now) override;

    std::vector<LedgerRow> Ledger(const std::string& playerId) override;
    std::optional<std::string> State(const std::string& playerId) override;
    std::int64_t SchemaVersion() override;

private:
    static std::string WithoutDeviceLogins(SqlWriteTransaction& transaction,
                                           const std::string& attributesJson);
    std::unique_ptr<PlayerTransaction> BeginPlayer(const std::string& playerId, std::int64_t now,
                                                   SqlWriteTransaction::Mode mode);
    // Runs one statement as its own write transaction and answers the rows it changed.
    std::int64_t WriteOne(std::string_view sql, const std::vector<SqlParam>& params);

    SqlDialect dialect;
    ConnectionPool pool;
    std::mutex writerMutex;
};

std::string LoginKindName(LoginKind kind);

} // namespace server
