/*
 * Creates throwaway databases whose lifetime is that of the object holding them, and reads their
 * tables without going through the store. The URL ties it together: each database builds its own,
 * and ConnectTo picks the connection type from its prefix. The reading helpers open a new
 * connection per call, so they see committed data only.
 */
#include "tests/server/store/TestDatabase.h"

#include "server/store/PostgresConnection.h"
#include "server/store/SqliteConnection.h"
#include "support/TempFolder.h"

#include <libpq-fe.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace server::test {

namespace {

std::string RandomSuffix() {
    // sodium_init may be called repeatedly: it returns 1 when already initialised, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    return std::to_string(randombytes_uniform(1000000000u)) + std::to_string(randombytes_uniform(1000000u));
}

class SqliteDatabase : public TestDatabase {
public:
    SqliteDatabase() : url("sqlite:" + (folder.path / "halvane.db").string()) {}
    const std::string& Url() const override { return url; }

private:
    // Must stay above `url`, which is built from the folder's path; members are initialised in the
    // order of their declaration.
    support::TempFolder folder{"halvane-test"};
    std::string url;
};

// Opens a connection for a single statement and closes it on every path. Error texts are copied
// first, because libpq frees them with the result or connection.
void Run(const std::string& base, const std::string& sql) {
    PGconn* conn = PQconnectdb(base.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string reason = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot reach HALVANE_TEST_PG: " + reason);
    }
    // Silences notices, such as those of DROP ... CASCADE, which libpq prints to stderr by
    // default.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    PGresult* result = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    std::string reason = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(conn);
    if (!ok)
        throw std::runtime_error("test schema statement failed: " + reason);
}

class PostgresDatabase : public TestDatabase {
public:
    explicit PostgresDatabase(std::string base) : base(std::move(base)) {
        schema = "t" + RandomSuffix();
        // The parameter hides the member and has been moved from, hence this->base.
        Run(this->base, "CREATE SCHEMA " + schema);
        // Joins with "&" if the base already has a query. %3D is an encoded "=", so the session
        // runs with search_path set to the new schema.
        url = this->base + (this->base.find('?') == std::string::npos ? "?" : "&") +
              "options=-csearch_path%3D" + schema;
    }
    ~PostgresDatabase() override {
        // An exception leaving a destructor would end the whole test run, so a failed drop is
        // ignored.
        try {
            Run(base, "DROP SCHEMA " + schema + " CASCADE");
        } catch (...) {
        }
    }
    const std::string& Url() const override { return url; }

private:
    std::string base, schema, url;
};

} // namespace

std::string BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::unique_ptr<TestDatabase> MakeTestDatabase(Backend backend, std::string& whyNot) {
    if (backend == Backend::Sqlite)
        return std::make_unique<SqliteDatabase>();
    const char* base = std::getenv("HALVANE_TEST_PG");
    if (!base || !*base) {
        whyNot = "HALVANE_TEST_PG is not set (run the tests through scripts/with-postgres)";
        return nullptr;
    }
    return std::make_unique<PostgresDatabase>(base);
}

std::unique_ptr<SqlConnection> ConnectTo(const std::string& url) {
    // Matches the prefix at position 0 only; substr(7) then drops the seven characters of
    // "sqlite:".
    if (url.rfind("sqlite:", 0) == 0)
        return std::make_unique<SqliteConnection>(url.substr(7), SqliteOptions{});
    return std::make_unique<PostgresConnection>(url);
}

std::vector<std::string> ReadColumn(const std::string& url, const std::string& sql) {
    const auto result = ConnectTo(url)->Execute(sql);
    std::vector<std::string> values;
    for (const auto& row : result.rows)
        values.push_back(row.empty() ? std::string() : row[0].value_or(""));
    return values;
}

std::vector<std::string> ValuesHoldingAny(const std::string& url, const std::string& sql,
                                          const std::vector<std::string>& texts) {
    std::vector<std::string> holding;
    for (const auto& value : ReadColumn(url, sql)) {
        for (const auto& text : texts) {
            if (value.find(text) != std::string::npos) {
                holding.push_back(value);
                // Stops at the first match, so a value holding several texts is listed once.
                break;
            }
        }
    }
    return holding;
}

} // namespace server::test
