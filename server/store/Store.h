#pragma once
// Everything the backend keeps: accounts and their logins, sessions, each player's state document
// with its ledger and the answers of idempotent calls, leaderboard scores and usage events.
// Every operation is one transaction; a failure throws StoreError and leaves nothing half-written.

#include "server/store/LeaderboardAccess.h"
#include "server/store/LedgerEntry.h"
#include "server/store/WriterStatistics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

enum class LoginKind { Device, Email, Apple };

struct Account {
    std::string playerId;
    std::string displayName;
    bool banned = false;
};

struct LoginRecord {
    Account account;
    std::string secretHash; // the password hash of an e-mail login; empty for the others
};

struct NewAccount {
    LoginKind kind = LoginKind::Device;
    // Device id, normalised e-mail address or Apple subject; a device id is kept only as its hash
    // (LoginIds.h), and FindLogin takes it as the client sent it.
    std::string externalId;
    std::string secretHash;
    std::string displayName;
};

struct Session {
    std::string playerId;
    std::int64_t expiresAt = 0;
};

struct UsageEvent {
    std::string name;
    std::string attributesJson;
    std::string at;
};

struct StoredAnswer {
    std::string function;
    std::string answer;
};

struct LedgerRow {
    std::string currency;
    std::int64_t delta = 0;
    std::string reason;
    std::string function;
    std::string idempotencyKey;
    std::int64_t at = 0;
};

// The attempts counted in one rate-limit window.
struct AttemptWindow {
    std::int64_t start = 0;
    std::int64_t attempts = 0;
};

// Thrown by a write of a transaction from BeginPlayerRead: start over with WritePlayer.
struct WriteNeeded {};

// One function call's transaction, holding the player's lock from Begin to Commit or destruction.
// Destroying it without Commit rolls back everything it wrote.
class PlayerTransaction {
public:
    virtual ~PlayerTransaction() = default;
    virtual const Account& Player() const = 0;
    virtual std::optional<StoredAnswer> FindAnswer(const std::string& idempotencyKey) = 0;
    virtual std::optional<std::string> LoadState() = 0;
    // equippedPortrait is copied beside the document so leaderboards can show it without parsing.
    virtual void SaveState(const std::string& document, const std::string& equippedPortrait) = 0;
    virtual void AppendLedger(const std::vector<LedgerEntry>& entries, const std::string& function,
                              const std::string& idempotencyKey) = 0;
    virtual void SaveAnswer(const std::string& idempotencyKey, const std::string& function,
                            const std::string& answer) = 0;
    virtual LeaderboardAccess& Leaderboard() = 0;
    virtual void Commit() = 0;
};

class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<LoginRecord> FindLogin(LoginKind kind, const std::string& externalId) = 0;
    // nullopt when the login already belongs to an account (a concurrent request may have won).
    virtual std::optional<Account> CreateAccount(const NewAccount& account, std::int64_t now) = 0;
    virtual std::optional<Account> FindAccount(const std::string& playerId) = 0;
    virtual bool SetDisplayName(const std::string& playerId, const std::string& displayName) = 0;
    virtual bool SetBanned(const std::string& playerId, bool banned) = 0;

    virtual void InsertSession(const std::string& tokenHash, const std::string& playerId,
                               std::int64_t createdAt, std::int64_t expiresAt) = 0;
    virtual std::optional<Session> FindSession(const std::string& tokenHash) = 0;
    virtual std::int64_t DeleteExpiredSessions(std::int64_t now) = 0;
    // Idempotent answers stored before `before`: a client retries within minutes, not days.
    virtual std::int64_t DeleteAnswersBefore(std::int64_t before) = 0;

    // Login rate limits, shared by every server on the database. CountAttempt adds one attempt to
    // subject's window in scope, starting a new window when the current one began windowSeconds
    // or more ago, and answers the window after the count.
    virtual AttemptWindow CountAttempt(const std::string& scope, const std::string& subject, std::int64_t now,
                                       std::int64_t windowSeconds) = 0;
    virtual std::optional<AttemptWindow> FindAttempts(const std::string& scope, const std::string& subject) = 0;
    virtual void ForgetAttempts(const std::string& scope, const std::string& subject) = 0;
    virtual std::int64_t DeleteAttemptsBefore(std::int64_t before) = 0;

    // True when holder now holds the lease `name` until now + seconds: nobody held it, or the last
    // holder's time ran out. Work one server should do for all of them runs under a lease.
    virtual bool TakeLease(const std::string& name, const std::string& holder, std::int64_t now,
                           std::int64_t seconds) = 0;

    virtual void InsertEvents(const std::string& playerId, const std::vector<UsageEvent>& events,
                              std::int64_t receivedAt) = 0;

    // nullptr when the account does not exist. now stamps every row the transaction writes.
    virtual std::unique_ptr<PlayerTransaction> BeginPlayerTransaction(const std::string& playerId,
                                                                      std::int64_t now) = 0;
    // Runs work in the player's transaction (nullptr: no such account) and returns once what it
    // committed is durable; throws StoreError when it is not. On SQLite the work may run on
    // another thread, one of a batch of writes committed together.
    virtual void WritePlayer(const std::string& playerId, std::int64_t now,
                             const std::function<void(PlayerTransaction*)>& work) = 0;
    // A first attempt that only reads, from one snapshot and without the player's lock, so calls
    // that change nothing run beside each other and commit nothing; any write (state, ledger,
    // answer, score) throws WriteNeeded.
    virtual std::unique_ptr<PlayerTransaction> BeginPlayerRead(const std::string& playerId,
                                                               std::int64_t now) = 0;

    // Read-only views for operators and tests.
    virtual std::vector<LedgerRow> Ledger(const std::string& playerId) = 0;
    virtual std::optional<std::string> State(const std::string& playerId) = 0;
    virtual std::int64_t SchemaVersion() = 0;
    // SQLite's writer's figures; none for PostgreSQL, whose own statistics say more.
    virtual std::optional<WriterStatistics> Writer() const { return std::nullopt; }
};

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); runs the migrations before answering.
struct StoreOptions {
    std::size_t maxConnections = 16;
    int sqliteBusyTimeoutMs = 5000;
    std::string sqliteSynchronous = "FULL";
};
std::unique_ptr<Store> OpenStore(const std::string& url, const StoreOptions& options = {});

} // namespace server
