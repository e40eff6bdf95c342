// What a read-only transaction sends to each engine: on PostgreSQL every statement is a round trip
// (through PgBouncer), so a read sends its statements alone; SQLite reads in a snapshot of its own.

#include "server/store/SqlWriteTransaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace server {
namespace {

class RecordingConnection : public SqlConnection {
public:
    explicit RecordingConnection(std::vector<std::string>& sent) : sent(sent) {}
    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>&) override {
        sent.emplace_back(sql);
        return {};
    }
    void ExecuteScript(const std::string& sql) override { sent.push_back(sql); }
    bool Healthy() override { return true; }

private:
    std::vector<std::string>& sent;
};

TEST(ReadTransactionTest, EachEngineGetsTheStatementsItNeedsAndNoMore) {
    struct Case {
        const char* what;
        SqlDialect dialect;
        bool commits;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"PostgreSQL, ended without commit", PostgresDialect(), false, {"SELECT 1"}},
        {"PostgreSQL, committed", PostgresDialect(), true, {"SELECT 1"}},
        {"SQLite, ended without commit", SqliteDialect(), false, {"BEGIN", "SELECT 1", "ROLLBACK"}},
        {"SQLite, committed", SqliteDialect(), true, {"BEGIN", "SELECT 1", "COMMIT"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> sent;
        ConnectionPool pool([&] { return std::make_unique<RecordingConnection>(sent); }, 1,
                            std::chrono::milliseconds(100));
        {
            SqlWriteTransaction read(pool, c.dialect, nullptr, SqlWriteTransaction::Mode::ReadOnly);
            read.Execute("SELECT 1");
            if (c.commits)
                read.Commit();
        }
        EXPECT_EQ(sent, c.sent) << c.what;
        // The connection went back to the pool, not discarded.
        EXPECT_NO_THROW(pool.Acquire()) << c.what;
    }
}

TEST(ReadTransactionTest, WritesStillRunInsideATransaction) {
    std::vector<std::string> sent;
    ConnectionPool pool([&] { return std::make_unique<RecordingConnection>(sent); }, 1,
                        std::chrono::milliseconds(100));
    {
        SqlWriteTransaction write(pool, PostgresDialect(), nullptr, SqlWriteTransaction::Mode::Write);
        write.Execute("UPDATE t SET x = 1");
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"BEGIN", "UPDATE t SET x = 1", "ROLLBACK"}));
}

} // namespace
} // namespace server
