/*
 * Implements the store for both engines on one set of SQL texts, with the dialect supplying what
 * differs. Simple reads lease a pool connection for a single statement. Writes go through Write,
 * which uses the group commit queue when the engine has a single writer and a pooled transaction
 * otherwise; the work it is given must call Commit itself, or its changes are dropped. Calls on
 * behalf of a player first load the account through LockedPlayer, then work on a
 * SqlPlayerTransaction.
 */
#include "server/store/SqlStore.h"

#include "server/store/LoginIds.h"
#include "server/store/Migrations.h"
#include "server/store/PlayerIds.h"
#include "server/store/SqlPlayerTransaction.h"
#include "server/store/SqlWriteTransaction.h"

#include <nlohmann/json.hpp>

namespace server {

// These names are stored in logins.kind, and WithoutDeviceLogins spells 'device' out in its SQL,
// so changing one would cut existing logins off.
std::string LoginKindName(LoginKind kind) {
    switch (kind) {
    case LoginKind::Device:
        return "device";
    case LoginKind::Email:
        return "email";
    case LoginKind::Apple:
        return "apple";
    }
    return "unknown";
}

// In the body the bare name dialect means the parameter, which has been moved from, so the member
// is read through this->dialect.
SqlStore::SqlStore(SqlDialect dialect, ConnectionPool::Connect connect, std::size_t maxConnections)
    : dialect(std::move(dialect)), pool(connect, maxConnections) {
    // SQLite has one writer: its writes queue for it and commit in batches, on a connection of
    // their own beside the pool's readers.
    if (this->dialect.singleWriter)
        groupCommit = std::make_unique<GroupCommit>(connect, this->dialect.beginWrite);
    // Runs last because the migrations are handed the writer, which is null for an engine without
    // a single writer. If a migration throws, the constructor fails and no store exists on an old
    // schema.
    ApplyMigrations(pool, this->dialect, groupCommit.get());
}

// Callers capture locals by reference and read them as soon as this returns, so the work has to be
// finished by then, in a batch as well.
void SqlStore::Write(const std::function<void(SqlWriteTransaction&)>& work) {
    if (groupCommit) {
        groupCommit->Run([&](SqlConnection& connection) {
            SqlWriteTransaction transaction(connection);
            work(transaction);
            // Tells the batch whether this piece of work asked to be kept; work that returned
            // without Commit reports false.
            return transaction.Committed();
        });
        return;
    }
    SqlWriteTransaction transaction(pool, dialect, nullptr);
    work(transaction);
}

// Runs one statement in its own transaction and returns the number of rows it changed, from which
// callers learn whether anything matched.
std::int64_t SqlStore::WriteOne(std::string_view sql, const std::vector<SqlParam>& params) {
    std::int64_t changed = 0;
    Write([&](SqlWriteTransaction& transaction) {
        changed = transaction.Execute(sql, params).affected;
        transaction.Commit();
    });
    return changed;
}

// The external id goes through StoredExternalId just as in CreateAccount; both must convert it the
// same way or a stored login would not be found.
std::optional<LoginRecord> SqlStore::FindLogin(LoginKind kind, const std::string& externalId) {
    auto lease = pool.Acquire();
    auto result =
        lease->Execute("SELECT a.player_id, a.display_name, a.banned, l.secret_hash FROM logins l "
                       "JOIN accounts a ON a.player_id = l.player_id WHERE l.kind = ? AND l.external_id = ?",
                       {LoginKindName(kind), StoredExternalId(kind, externalId)});
    if (result.Empty())
        return std::nullopt;
    // The flag is stored as an integer, and anything but 0 counts as banned.
    return LoginRecord{{result.Text(0, 0), result.Text(0, 1), result.Int(0, 2) != 0}, result.Text(0, 3)};
}

// Returns nullopt when the login already exists. The account row is inserted before that is known,
// so the early return without Commit is what keeps an account without a login from staying behind.
// The caller can then look up the login that won.
std::optional<Account> SqlStore::CreateAccount(const NewAccount& account, std::int64_t now) {
    std::optional<Account> answer;
    Write([&](SqlWriteTransaction& transaction) {
        Account created{NewPlayerId(), account.displayName, false};
        transaction.Execute(
            "INSERT INTO accounts (player_id, display_name, banned, created_at) VALUES (?, ?, 0, ?)",
            {created.playerId, created.displayName, now});
        // A concurrent first login with the same device or e-mail inserts nothing here and rolls back.
        auto linked = transaction.Execute("INSERT INTO logins (kind, external_id, player_id, secret_hash, "
                                          "created_at) VALUES (?, ?, ?, ?, ?) "
                                          "ON CONFLICT (kind, external_id) DO NOTHING",
                                          {LoginKindName(account.kind),
                                           StoredExternalId(account.kind, account.externalId),
                                           created.playerId, account.secretHash, now});
        if (linked.affected == 0)
            return;
        transaction.Commit();
        // Set after Commit, so a commit that throws does not report an account that was not
        // stored.
        answer = std::move(created);
    });
    return answer;
}

std::optional<Account> SqlStore::FindAccount(const std::string& playerId) {
    auto lease = pool.Acquire();
    auto result = lease->Execute("SELECT player_id, display_name, banned FROM accounts WHERE player_id = ?",
                                 {playerId});
    if (result.Empty())
        return std::nullopt;
    return Account{result.Text(0, 0), result.Text(0, 1), result.Int(0, 2) != 0};
}

// Both engines count a matched row even if the name stays the same, so false means that the player
// does not exist.
bool SqlStore::SetDisplayName(const std::string& playerId, const std::string& displayName) {
    return WriteOne("UPDATE accounts SET display_name = ? WHERE player_id = ?", {displayName, playerId}) > 0;
}

bool SqlStore::SetBanned(const std::string& playerId, bool banned) {
    // SqlParam has no boolean alternative, so the flag travels as 1 or 0.
    return WriteOne("UPDATE accounts SET banned = ? WHERE player_id = ?",
                    {std::int64_t{banned ? 1 : 0}, playerId}) > 0;
}

void SqlStore::InsertSession(const std::string& tokenHash, const std::string& playerId,
                             std::int64_t createdAt, std::int64_t expiresAt) {
    WriteOne("INSERT INTO sessions (token_hash, player_id, created_at, expires_at) VALUES (?, ?, ?, ?)",
             {tokenHash, playerId, createdAt, expiresAt});
}

// An expired session is returned as well until it is deleted, so the caller must compare the
// expiry time itself.
std::optional<Session> SqlStore::FindSession(const std::string& tokenHash) {
    auto lease = pool.Acquire();
    auto result =
        lease->Execute("SELECT player_id, expires_at FROM sessions WHERE token_hash = ?", {tokenHash});
    if (result.Empty())
        return std::nullopt;
    return Session{result.Text(0, 0), result.Int(0, 1)};
}

// A session expiring exactly at now is already deleted.
std::int64_t SqlStore::DeleteExpiredSessions(std::int64_t now) {
    return WriteOne("DELETE FROM sessions WHERE expires_at <= ?", {now});
}

// Once its answer is gone, a repeated idempotency key looks new to FindAnswer, so before decides
// how long a repeat is recognised. An answer created exactly at before stays.
std::int64_t SqlStore::DeleteAnswersBefore(std::int64_t before) {
    return WriteOne("DELETE FROM idempotency WHERE created_at < ?", {before});
}

// An older game client names the device of an event by the id its guest login uses; such an id
// is kept as the install id instead, like every row the migration to hashed device ids converted.
std::string SqlStore::WithoutDeviceLogins(SqlWriteTransaction& transaction,
                                          const std::string& attributesJson) {
    // A cheap text search that spares the JSON parse and the query for events that do not mention
    // the field.
    if (attributesJson.find("DeviceId") == std::string::npos)
        return attributesJson;
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object,
    // so the text is stored unchanged.
    auto attributes = nlohmann::json::parse(attributesJson, nullptr, false);
    if (!attributes.is_object() || !attributes.contains("DeviceId") || !attributes["DeviceId"].is_string())
        return attributesJson;
    const auto device = attributes["DeviceId"].get<std::string>();
    // Runs on the caller's transaction, so the lookup belongs to the same write as the event.
    // Logins hold the converted id, hence the conversion before comparing; a device without a
    // login keeps the id it came with.
    const auto login = transaction.Execute("SELECT 1 FROM logins WHERE kind = 'device' AND external_id = ?",
                                           {StoredExternalId(LoginKind::Device, device)});
    if (login.Empty())
        return attributesJson;
    attributes["DeviceId"] = InstallIdOfDevice(device);
    // Writes the whole object anew, so spacing and key order may differ from what the client sent.
    return attributes.dump();
}

// Counts in fixed windows that begin with the first attempt. With a window of 60 seconds started
// at 1000, an attempt at 1059 compares 1000 with 999 and adds one; at 1060 it compares 1000 with
// 1000, and a new window starts at 1060 with one attempt. Both CASE expressions see the row as it
// was before the update, so they decide alike.
AttemptWindow SqlStore::CountAttempt(const std::string& scope, const std::string& subject, std::int64_t now,
                                     std::int64_t windowSeconds) {
    AttemptWindow window;
    Write([&](SqlWriteTransaction& transaction) {
        // One statement, so two servers counting the same subject at once both count.
        auto result = transaction.Execute(
            "INSERT INTO rate_limits (scope, subject, window_start, attempts) VALUES (?, ?, ?, 1) "
            "ON CONFLICT (scope, subject) DO UPDATE SET "
            "attempts = CASE WHEN rate_limits.window_start <= ? THEN 1 ELSE rate_limits.attempts + 1 END, "
            "window_start = CASE WHEN rate_limits.window_start <= ? THEN excluded.window_start "
            "ELSE rate_limits.window_start END "
            "RETURNING window_start, attempts",
            {scope, subject, now, now - windowSeconds, now - windowSeconds});
        transaction.Commit();
        window = {result.Int(0, 0), result.Int(0, 1)};
    });
    return window;
}

// Returns the row as stored, even when its window has run out, so the caller must check the start
// before trusting the count.
std::optional<AttemptWindow> SqlStore::FindAttempts(const std::string& scope, const std::string& subject) {
    auto lease = pool.Acquire();
    auto result = lease->Execute(
        "SELECT window_start, attempts FROM rate_limits WHERE scope = ? AND subject = ?", {scope, subject});
    if (result.Empty())
        return std::nullopt;
    return AttemptWindow{result.Int(0, 0), result.Int(0, 1)};
}

void SqlStore::ForgetAttempts(const std::string& scope, const std::string& subject) {
    WriteOne("DELETE FROM rate_limits WHERE scope = ? AND subject = ?", {scope, subject});
}

// Deleting a row whose window still runs would restart its count, so before should lie at least
// the longest window in the past.
std::int64_t SqlStore::DeleteAttemptsBefore(std::int64_t before) {
    return WriteOne("DELETE FROM rate_limits WHERE window_start < ?", {before});
}

// Succeeds when the name is free or its lease has run out. Taken at 100 for 30 seconds, it expires
// at 130: a call at 129 changes no row and returns false, one at 130 takes it over. The holder is
// not compared, so the current holder cannot extend its lease early either.
bool SqlStore::TakeLease(const std::string& name, const std::string& holder, std::int64_t now,
                         std::int64_t seconds) {
    return WriteOne(
               "INSERT INTO leases (name, holder, expires_at) VALUES (?, ?, ?) "
               "ON CONFLICT (name) DO UPDATE SET holder = excluded.holder, expires_at = excluded.expires_at "
               "WHERE leases.expires_at <= ?",
               {name, holder, now + seconds, now}) > 0;
}

// All events share one transaction, so if one insert throws, none of the list is kept. Each event
// has its own time of occurrence, while the time of receipt is the same for all.
void SqlStore::InsertEvents(const std::string& playerId, const std::vector<UsageEvent>& events,
                            std::int64_t receivedAt) {
    if (events.empty())
        return;
    Write([&](SqlWriteTransaction& transaction) {
        for (const auto& event : events) {
            transaction.Execute("INSERT INTO events (player_id, name, attributes, occurred_at, received_at) "
                                "VALUES (?, ?, ?, ?, ?)",
                                {playerId, event.name, WithoutDeviceLogins(transaction, event.attributesJson),
                                 event.at, receivedAt});
        }
        transaction.Commit();
    });
}

// Returns null for an unknown player. Otherwise the caller owns the transaction and must call
// Commit to keep its writes.
std::unique_ptr<PlayerTransaction> SqlStore::BeginPlayerTransaction(const std::string& playerId,
                                                                    std::int64_t now) {
    return BeginPlayer(playerId, now, SqlWriteTransaction::Mode::Write);
}

std::unique_ptr<PlayerTransaction> SqlStore::BeginPlayerRead(const std::string& playerId, std::int64_t now) {
    // SQLite: no writer taken, so reads run beside the writes. PostgreSQL: no row lock, which
    // would make the read a transaction that waits for a WAL flush at its commit.
    return BeginPlayer(playerId, now, SqlWriteTransaction::Mode::ReadOnly);
}

namespace {

struct PlayerRow {
    Account account;
    SqlPlayerTransaction::KnownDocument document; // read with the account, when it could be
};

// Loads the account in one of two ways. A write on an engine with row locks selects and locks the
// account row alone. Reads, and writes on SQLite, which already hold the write lock since BEGIN
// IMMEDIATE, fetch the document in the same query.
std::optional<PlayerRow> LockedPlayer(SqlWriteTransaction& transaction, const SqlDialect& dialect,
                                      const std::string& playerId, bool readOnly) {
    const bool locks = !readOnly && !dialect.lockPlayerRow.empty();
    if (locks) {
        // PostgreSQL locks the account's row, which an outer join would not let it do.
        auto locked =
            transaction.Execute("SELECT player_id, display_name, banned FROM accounts WHERE player_id = ?" +
                                    dialect.lockPlayerRow,
                                {playerId});
        if (locked.Empty())
            return std::nullopt;
        // The empty document means "not read yet", so LoadState queries it later, when the row
        // lock is already held.
        return PlayerRow{{locked.Text(0, 0), locked.Text(0, 1), locked.Int(0, 2) != 0}, std::nullopt};
    }
    // The document with the account: one statement less for every call.
    auto row =
        transaction.Execute("SELECT a.player_id, a.display_name, a.banned, s.document FROM accounts a "
                            "LEFT JOIN player_state s ON s.player_id = a.player_id WHERE a.player_id = ?",
                            {playerId});
    if (row.Empty())
        return std::nullopt;
    // The cell is moved as an optional, so NULL from the join becomes "known to have none".
    // Text(0, 3) would turn it into an empty document instead.
    return PlayerRow{{row.Text(0, 0), row.Text(0, 1), row.Int(0, 2) != 0}, std::move(row.rows[0][3])};
}

} // namespace

// The transaction is opened before the player is read, so the account, the lock and everything the
// call does later belong to it. For an unknown player it is destroyed here without a commit.
std::unique_ptr<PlayerTransaction> SqlStore::BeginPlayer(const std::string& playerId, std::int64_t now,
                                                         SqlWriteTransaction::Mode mode) {
    auto transaction = std::make_unique<SqlWriteTransaction>(pool, dialect, groupCommit.get(), mode);
    const bool readOnly = mode == SqlWriteTransaction::Mode::ReadOnly;
    auto player = LockedPlayer(*transaction, dialect, playerId, readOnly);
    if (!player)
        return nullptr;
    return std::make_unique<SqlPlayerTransaction>(std::move(transaction), std::move(player->account), now,
                                                  readOnly, std::move(player->document));
}

// Unlike BeginPlayerTransaction, this can run inside a batch on SQLite. The work receives null for
// an unknown player; otherwise it must call Commit on the pointer, which reaches the transaction
// that Write checks. The pointer is valid during the call and must not be kept, since it refers to
// a local object.
void SqlStore::WritePlayer(const std::string& playerId, std::int64_t now,
                           const std::function<void(PlayerTransaction*)>& work) {
    Write([&](SqlWriteTransaction& transaction) {
        auto player = LockedPlayer(transaction, dialect, playerId, false);
        if (!player) {
            work(nullptr);
            return;
        }
        SqlPlayerTransaction locked(transaction, std::move(player->account), now,
                                    std::move(player->document));
        work(&locked);
    });
}

std::vector<LedgerRow> SqlStore::Ledger(const std::string& playerId) {
    auto lease = pool.Acquire();
    auto result = lease->Execute(
        "SELECT currency, delta, reason, function_name, idempotency_key, occurred_at FROM ledger "
        "WHERE player_id = ? ORDER BY id",
        {playerId});
    std::vector<LedgerRow> rows;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        // Filled by position, so the column order of the SELECT must follow the fields of
        // LedgerRow.
        rows.push_back({result.Text(r, 0), result.Int(r, 1), result.Text(r, 2), result.Text(r, 3),
                        result.Text(r, 4), result.Int(r, 5)});
    }
    return rows;
}

// Reads on a pool connection of its own, so changes a player transaction has not committed yet do
// not show, unlike in LoadState.
std::optional<std::string> SqlStore::State(const std::string& playerId) {
    auto lease = pool.Acquire();
    auto result = lease->Execute("SELECT document FROM player_state WHERE player_id = ?", {playerId});
    if (result.Empty())
        return std::nullopt;
    return result.Text(0, 0);
}

// No value means that this engine has no writer queue, not that the queue is idle.
std::optional<WriterStatistics> SqlStore::Writer() const {
    if (!groupCommit)
        return std::nullopt;
    return groupCommit->Statistics();
}

std::int64_t SqlStore::SchemaVersion() {
    auto lease = pool.Acquire();
    // MAX over an empty table gives NULL, which COALESCE turns into version 0.
    return lease->Execute("SELECT COALESCE(MAX(version), 0) FROM schema_version").Int(0, 0);
}

} // namespace server
