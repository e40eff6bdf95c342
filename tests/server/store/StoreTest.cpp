/*
 * Runs the same store tests on SQLite and PostgreSQL, with a fresh database and a newly opened
 * store for each test. Some changes go straight through the store; the others go through a player
 * transaction, whose writes are kept only after Commit, and the results are then read back. Times
 * are small integers chosen by the tests, so expiry, sweeping and tie order do not depend on the
 * real clock. The later tests put several threads on one store to check that the player lock and
 * the all-or-nothing rule hold under load.
 */
#include "server/store/Store.h"
#include "server/store/Migrations.h"
#include "server/store/StoreError.h"
#include "tests/server/store/TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

using test::Backend;

// Each test runs once per backend, given by GetParam(), and shares no data with the others because
// SetUp makes a new database every time.
class StoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        database = test::MakeTestDatabase(GetParam(), whyNot);
        // A skip in SetUp returns at once and keeps the test body from running, so the bodies can
        // use `store` without checking it for null.
        if (!database)
            GTEST_SKIP() << whyNot;
        store = OpenStore(database->Url());
    }

    // The device name serves as login id and as part of the display name: "b" gives "name-b",
    // which the leaderboard test reads back. A second call with the same name in one test would
    // fail, since a login can be created only once.
    Account NewPlayer(const std::string& device) {
        auto account = store->CreateAccount({LoginKind::Device, device, "", "name-" + device}, 1000);
        EXPECT_TRUE(account);
        return *account;
    }

    // Declared before the store so that it is destroyed after it: the store closes its connections
    // before the file or schema underneath is removed.
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<Store> store;
};

TEST_P(StoreTest, MigrationsRunOnceAndReopenKeepsData) {
    EXPECT_EQ(store->SchemaVersion(), LatestSchemaVersion());
    auto player = NewPlayer("dev-1");
    // The first store is closed before the second opens, so what the second one finds must come
    // from the database and not from memory.
    store.reset();
    store = OpenStore(database->Url());
    EXPECT_EQ(store->SchemaVersion(), LatestSchemaVersion());
    auto found = store->FindLogin(LoginKind::Device, "dev-1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->account.playerId, player.playerId);
}

TEST_P(StoreTest, LoginsAreUniquePerKindAndDuplicateCreatesNothing) {
    auto first = store->CreateAccount({LoginKind::Email, "a@example.com", "hash-1", "A"}, 10);
    ASSERT_TRUE(first);
    // The refused call carries another hash and name. The lookup below must still find "hash-1",
    // which shows that the duplicate did not overwrite the first login either.
    EXPECT_FALSE(store->CreateAccount({LoginKind::Email, "a@example.com", "hash-2", "B"}, 11));
    // The same external id under another kind is another login.
    EXPECT_TRUE(store->CreateAccount({LoginKind::Device, "a@example.com", "", "C"}, 12));

    auto login = store->FindLogin(LoginKind::Email, "a@example.com");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->account.playerId, first->playerId);
    EXPECT_EQ(login->secretHash, "hash-1");
    EXPECT_FALSE(store->FindLogin(LoginKind::Apple, "a@example.com"));
}

TEST_P(StoreTest, ProfileAndBanFlag) {
    auto player = NewPlayer("dev-2");
    EXPECT_TRUE(store->SetDisplayName(player.playerId, "Renamed"));
    EXPECT_TRUE(store->SetBanned(player.playerId, true));
    auto account = store->FindAccount(player.playerId);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->displayName, "Renamed");
    EXPECT_TRUE(account->banned);
    // An unknown player is an ordinary negative answer here, not an exception.
    EXPECT_FALSE(store->SetDisplayName("NOPE", "x"));
    EXPECT_FALSE(store->FindAccount("NOPE"));
}

TEST_P(StoreTest, SessionsExpire) {
    auto player = NewPlayer("dev-3");
    store->InsertSession("h-old", player.playerId, 0, 100);
    store->InsertSession("h-new", player.playerId, 0, 900);
    // The cutoff of 500 lies between the two expiry times: 100 is removed, 900 stays, and the call
    // returns the number of sessions deleted.
    EXPECT_EQ(store->DeleteExpiredSessions(500), 1);
    EXPECT_FALSE(store->FindSession("h-old"));
    auto session = store->FindSession("h-new");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->playerId, player.playerId);
    EXPECT_EQ(session->expiresAt, 900);
}

TEST_P(StoreTest, OldIdempotentAnswersAreSwept) {
    auto player = NewPlayer("dev-10");
    // Both times are written as std::int64_t because the elements of a braced list in a range-for
    // must share one type.
    for (auto [key, at] : {std::pair{"old", std::int64_t{100}}, std::pair{"new", std::int64_t{900}}}) {
        // The time given to the transaction is what the saved answer is later swept by: 100 falls
        // before the cutoff of 500 and 900 does not.
        auto transaction = store->BeginPlayerTransaction(player.playerId, at);
        transaction->SaveAnswer(key, "fn", "{}");
        transaction->Commit();
    }
    EXPECT_EQ(store->DeleteAnswersBefore(500), 1);
    auto transaction = store->BeginPlayerTransaction(player.playerId, 1000);
    EXPECT_FALSE(transaction->FindAnswer("old"));
    EXPECT_TRUE(transaction->FindAnswer("new"));
}

TEST_P(StoreTest, UncommittedPlayerTransactionLeavesNothing) {
    auto player = NewPlayer("dev-4");
    {
        // One write of every kind is made, then the scope ends without Commit. The destructor has
        // to undo them all, so each is checked separately afterwards.
        auto transaction = store->BeginPlayerTransaction(player.playerId, 50);
        ASSERT_TRUE(transaction);
        transaction->SaveState(R"({"CO":5})", "");
        transaction->AppendLedger({{"CO", 5, "test"}}, "fn", "k1");
        transaction->SaveAnswer("k1", "fn", "{}");
        transaction->Leaderboard().SubmitScore("w1", 10);
    }
    EXPECT_FALSE(store->State(player.playerId));
    EXPECT_TRUE(store->Ledger(player.playerId).empty());
    // Begun only after the inner scope has closed the first transaction; on SQLite two writing
    // transactions on this thread would collide.
    auto transaction = store->BeginPlayerTransaction(player.playerId, 60);
    EXPECT_FALSE(transaction->FindAnswer("k1"));
    EXPECT_EQ(transaction->Leaderboard().EntryCount("w1"), 0);
}

TEST_P(StoreTest, CommittedPlayerTransactionKeepsStateLedgerAndAnswer) {
    auto player = NewPlayer("dev-5");
    {
        // The 70 given here comes back as the `at` of the ledger rows; AppendLedger itself takes
        // no time.
        auto transaction = store->BeginPlayerTransaction(player.playerId, 70);
        transaction->SaveState(R"({"CO":7})", "corvo");
        transaction->AppendLedger({{"CO", 7, "gift"}, {"GE", -2, "spend"}}, "fn", "k2");
        transaction->SaveAnswer("k2", "fn", R"({"result":{}})");
        transaction->Commit();
    }
    EXPECT_EQ(store->State(player.playerId), R"({"CO":7})");
    // Rows come back in the order they were appended, so index 1 is the "GE" spend. Function and
    // key were passed once for the whole batch and must appear on its rows.
    auto ledger = store->Ledger(player.playerId);
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].currency, "GE");
    EXPECT_EQ(ledger[1].delta, -2);
    EXPECT_EQ(ledger[1].reason, "spend");
    EXPECT_EQ(ledger[1].function, "fn");
    EXPECT_EQ(ledger[1].idempotencyKey, "k2");
    EXPECT_EQ(ledger[1].at, 70);
    {
        // A new transaction must find the answer by its key alone, together with the function that
        // it was saved for.
        auto transaction = store->BeginPlayerTransaction(player.playerId, 80);
        auto answer = transaction->FindAnswer("k2");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->function, "fn");
        EXPECT_EQ(answer->answer, R"({"result":{}})");
    }
    // An unknown player gives a null transaction, so callers must check the pointer before using
    // it.
    EXPECT_EQ(store->BeginPlayerTransaction("NOPE", 80), nullptr);
}

// On SQLite one transaction holds the single writer lock; a second one begun on the same thread
// must fail at once rather than wait on itself, and the first must stay usable.
TEST_P(StoreTest, NestedTransactionOnOneThreadFailsInsteadOfHanging) {
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL locks rows, not the whole writer";
    auto player = NewPlayer("dev-8");
    auto transaction = store->BeginPlayerTransaction(player.playerId, 90);
    EXPECT_THROW(store->BeginPlayerTransaction(player.playerId, 90), StoreError);
    // A plain store call that writes needs the same writer lock, so it fails in the same way as a
    // second transaction.
    EXPECT_THROW(store->SetDisplayName(player.playerId, "x"), StoreError);
    transaction->SaveState("{}", "");
    transaction->Commit();
    // The transaction object is dropped before the store writes on its own, so nothing of it can
    // still stand in the way.
    transaction.reset();
    EXPECT_TRUE(store->SetDisplayName(player.playerId, "after"));
}

TEST_P(StoreTest, LeaderboardKeepsBestScoreAndRanksTiesByTime) {
    struct Submit {
        std::string device;
        std::int64_t at, score;
    };
    // c ties with a but later, so a ranks first; b's lower second score does not replace its best.
    const std::vector<Submit> submits = {
        {"a", 10, 50}, {"b", 11, 80}, {"c", 12, 50}, {"b", 13, 20}, {"d", 14, 5}};
    std::map<std::string, Account> players;
    for (const auto& submit : submits) {
        // "b" submits twice but must be created once, as a second account for the same device
        // would be refused.
        if (!players.count(submit.device))
            players[submit.device] = NewPlayer(submit.device);
        auto transaction = store->BeginPlayerTransaction(players[submit.device].playerId, submit.at);
        // The second argument of SaveState comes back as the portraitId of the player's
        // leaderboard entry.
        transaction->SaveState("{}", "portrait-" + submit.device);
        transaction->Leaderboard().SubmitScore("2026-W52", submit.score);
        transaction->Commit();
    }
    // Opened as "c", because OwnEntry answers for the player whose transaction it is.
    auto transaction = store->BeginPlayerTransaction(players["c"].playerId, 20);
    auto& board = transaction->Leaderboard();
    // The order is b (80), a (50 at time 10), c (50 at time 12), d (5). A limit of 3 cuts off d.
    auto top = board.Top("2026-W52", 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].playerId, players["b"].playerId);
    EXPECT_EQ(top[0].score, 80);
    EXPECT_EQ(top[0].portraitId, "portrait-b");
    EXPECT_EQ(top[0].displayName, "name-b");
    EXPECT_EQ(top[1].playerId, players["a"].playerId);
    EXPECT_EQ(top[2].playerId, players["c"].playerId);
    // Ranks count from zero and ties do not share one: a has rank 1 and c has rank 2 although both
    // scored 50.
    EXPECT_EQ(top[2].rank, 2);
    auto own = board.OwnEntry("2026-W52");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->rank, 2);
    EXPECT_EQ(own->score, 50);
    // Five submits make four entries, because the two from b count as one.
    EXPECT_EQ(board.EntryCount("2026-W52"), 4);
    // Boards are kept apart by name: one that nobody submitted to has no own entry and an empty
    // top list.
    EXPECT_FALSE(board.OwnEntry("2026-W51"));
    EXPECT_TRUE(board.Top("2026-W51", 10).empty());
}

// A read attempt on SQLite runs beside a writer and refuses to write; on PostgreSQL it is an
// ordinary locking transaction.
TEST_P(StoreTest, PlayerReadSeesCommittedStateAndWritesOnlyWhereAllowed) {
    auto player = NewPlayer("dev-9");
    {
        auto transaction = store->BeginPlayerTransaction(player.playerId, 1);
        transaction->SaveState(R"({"CO":1})", "");
        transaction->Commit();
    }
    {
        auto writer = store->BeginPlayerTransaction(player.playerId, 2);
        writer->SaveState(R"({"CO":2})", "");
        auto reader = store->BeginPlayerRead(player.playerId, 2); // must not wait for the writer
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->LoadState(), R"({"CO":1})");
        EXPECT_THROW(reader->SaveState("{}", ""), WriteNeeded);
        EXPECT_THROW(reader->AppendLedger({{"CO", 1, "x"}}, "fn", ""), WriteNeeded);
        EXPECT_THROW(reader->SaveAnswer("k", "fn", "{}"), WriteNeeded);
        EXPECT_THROW(reader->Leaderboard().SubmitScore("w", 1), WriteNeeded);
        // An empty batch has nothing to write, so it is accepted even where a real ledger row
        // throws WriteNeeded.
        EXPECT_NO_THROW(reader->AppendLedger({}, "fn", ""));
        EXPECT_EQ(reader->Leaderboard().EntryCount("w"), 0);
        reader->Commit();
        writer->Commit();
    }
    EXPECT_EQ(store->State(player.playerId), R"({"CO":2})");
    EXPECT_EQ(store->BeginPlayerRead("NOPE", 3), nullptr);
}

// Two threads read-modify-write one player's document; the player lock must serialize them.
TEST_P(StoreTest, PlayerLockSerializesReadModifyWrite) {
    auto player = NewPlayer("dev-6");
    constexpr int kPerThread = 25;
    auto work = [&] {
        for (int i = 0; i < kPerThread; ++i) {
            // The load and the save both happen inside this transaction. A thread that begins
            // while the other holds the player has to wait, and then reads the count the other one
            // committed.
            auto transaction = store->BeginPlayerTransaction(player.playerId, i);
            auto text = transaction->LoadState();
            // A new player has no state, so whichever thread comes first starts the count at 0.
            auto document = text ? nlohmann::json::parse(*text) : nlohmann::json{{"n", 0}};
            document["n"] = document["n"].get<int>() + 1;
            // Invites the other thread to run between read and write, the moment when a missing
            // lock would let both save the same number and lose an increment.
            std::this_thread::yield();
            transaction->SaveState(document.dump(), "");
            transaction->Commit();
        }
    };
    std::thread first(work), second(work);
    first.join();
    second.join();
    // Two threads of 25 increments each must give exactly 50; any lost update makes it less.
    EXPECT_EQ(nlohmann::json::parse(*store->State(player.playerId))["n"], 2 * kPerThread);
}

TEST_P(StoreTest, EventsAreStored) {
    auto player = NewPlayer("dev-7");
    EXPECT_NO_THROW(
        store->InsertEvents(player.playerId, {{"Play", R"({"Level":"1"})", "2026-12-23T00:00:00Z"}}, 5));
    // An empty list of events is allowed and must not throw.
    EXPECT_NO_THROW(store->InsertEvents(player.playerId, {}, 5));
}

TEST_P(StoreTest, TheMigrationHashesAnOlderDatabasesDeviceIdsWhichStillLogIn) {
    const std::string device = "3f2b7c1e-9a4d-4e1b-8c2f-0d9e8a7b6c5d";
    // The database as an older server left it: the versions before the hashing, and a guest's
    // device id kept as it came, in its login and in an event of the game's older client.
    store.reset();
    {
        auto sql = test::ConnectTo(database->Url());
        // With these version rows gone, the next OpenStore takes the hashing migration as not yet
        // applied and runs it on the rows inserted below.
        sql->Execute("DELETE FROM schema_version WHERE version >= ?", {HASHED_DEVICE_IDS_SCHEMA_VERSION});
        sql->Execute(
            "INSERT INTO accounts (player_id, display_name, banned, created_at) VALUES (?, 'Old', 0, 1)",
            {std::string("P-OLD")});
        // The email login is the counterpart: its external id must survive the migration
        // unchanged, while the device id must not.
        for (const char* kind : {"device", "email"}) {
            const std::string id = std::string(kind) == "device" ? device : "old@example.com";
            sql->Execute("INSERT INTO logins (kind, external_id, player_id, secret_hash, created_at) "
                         "VALUES (?, ?, 'P-OLD', ?, 1)",
                         {std::string(kind), id, std::string(std::string(kind) == "email" ? "pw-hash" : "")});
        }
        // The device id sits inside the JSON text of the attributes, next to a "Level" that has to
        // come through untouched.
        sql->Execute("INSERT INTO events (player_id, name, attributes, occurred_at, received_at) "
                     "VALUES ('P-OLD', 'GameWon', ?, '2026-12-23T00:00:00Z', 1)",
                     {nlohmann::json{{"DeviceId", device}, {"Level", "1"}}.dump()});
    }
    store = OpenStore(database->Url());
    EXPECT_EQ(store->SchemaVersion(), LatestSchemaVersion());

    const auto guest = store->FindLogin(LoginKind::Device, device);
    ASSERT_TRUE(guest) << "the raw id still finds the account";
    EXPECT_EQ(guest->account.playerId, "P-OLD");
    const auto email = store->FindLogin(LoginKind::Email, "old@example.com");
    ASSERT_TRUE(email) << "other logins are kept as they were";
    EXPECT_EQ(email->secretHash, "pw-hash");
    // The search is for the id anywhere in a value, so it also catches an id left inside a longer
    // JSON text. The query is printed on failure to tell the two tables apart.
    for (const char* sql : {"SELECT external_id FROM logins", "SELECT attributes FROM events"})
        EXPECT_EQ(test::ValuesHoldingAny(database->Url(), sql, {device}), std::vector<std::string>{}) << sql;
    // The migration may replace the value of "DeviceId" but must keep the key and leave the
    // attributes valid JSON; at(0) throws if the event itself was lost.
    const auto event =
        nlohmann::json::parse(test::ReadColumn(database->Url(), "SELECT attributes FROM events").at(0));
    EXPECT_EQ(event.value("Level", ""), "1");
    EXPECT_TRUE(event.contains("DeviceId"));
}

TEST_P(StoreTest, ConcurrentPlayerWritesAreEachAllOrNothing) {
    // Writes of many threads at once, which SQLite commits in batches: a write that throws or
    // does not commit leaves nothing, the others keep all they wrote.
    enum class End { Commit, Throw, Leave };
    constexpr int THREADS = 16, WRITES = 12;
    std::vector<Account> players;
    for (int t = 0; t < THREADS; ++t)
        players.push_back(NewPlayer("batch-" + std::to_string(t)));
    // Spreads the three endings over threads and writes. Thread 0 commits writes 0, 3, 6 and 9,
    // throws in 1, 4, 7 and 10, and leaves 2, 5, 8 and 11 uncommitted.
    auto ending = [](int t, int w) { return static_cast<End>((t + w) % 3); };
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // `t` is copied because the loop changes it while threads run; the rest is captured by
        // reference and outlives them thanks to the joins below.
        threads.emplace_back([&, t] {
            for (int w = 0; w < WRITES; ++w) {
                const auto key = "k" + std::to_string(w);
                try {
                    store->WritePlayer(players[t].playerId, 2000, [&](PlayerTransaction* transaction) {
                        ASSERT_NE(transaction, nullptr);
                        transaction->SaveState(R"({"w":)" + std::to_string(w) + "}", "");
                        transaction->AppendLedger({{"CO", 1, "test"}}, "test", key);
                        transaction->SaveAnswer(key, "test", "{}");
                        // Thrown only after all three writes, so that there is something to undo.
                        if (ending(t, w) == End::Throw)
                            throw std::runtime_error("refused");
                        if (ending(t, w) == End::Commit)
                            transaction->Commit();
                    });
                } catch (const std::runtime_error&) {
                    // The callback's exception comes out of WritePlayer. A runtime_error from a
                    // write meant to commit or to leave fails the test here.
                    EXPECT_EQ(ending(t, w), End::Throw);
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < THREADS; ++t) {
        std::set<std::string> kept;
        for (const auto& row : store->Ledger(players[t].playerId))
            kept.insert(row.idempotencyKey);
        // The state must be that of the last committed write, not of the last one tried: thread 0
        // ends at 9 although it ran up to 11, and thread 1 ends at 11.
        int last = -1;
        for (int w = 0; w < WRITES; ++w) {
            const bool committed = ending(t, w) == End::Commit;
            EXPECT_EQ(kept.count("k" + std::to_string(w)), committed ? 1u : 0u) << t << " " << w;
            last = committed ? w : last;
        }
        EXPECT_EQ(store->State(players[t].playerId), R"({"w":)" + std::to_string(last) + "}");
    }
    // For an unknown player the callback still runs, with a null transaction. The flag proves it,
    // since a callback that was never called would pass unnoticed.
    bool ran = false;
    store->WritePlayer("no-such-player", 2000, [&](PlayerTransaction* transaction) {
        ran = true;
        EXPECT_EQ(transaction, nullptr);
    });
    EXPECT_TRUE(ran);
}

// The backend's name becomes part of the test name, so a failure shows which database it came
// from.
INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return test::BackendName(info.param); });

} // namespace
} // namespace server
