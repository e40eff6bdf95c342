#pragma once
// Fresh, empty databases for tests: a SQLite file in its own temp folder, or a new schema in the
// PostgreSQL cluster named by HALVANE_TEST_PG (scripts/with-postgres starts one).

#include "server/store/SqlConnection.h"

#include <memory>
#include <string>
#include <vector>

namespace server::test {

enum class Backend { Sqlite, Postgres };

class TestDatabase {
public:
    virtual ~TestDatabase() = default;
    // "sqlite:PATH" or a postgresql:// address whose search_path is the fresh schema.
    virtual const std::string& Url() const = 0;
};

// nullptr with whyNot filled when the backend is not available here.
std::unique_ptr<TestDatabase> MakeTestDatabase(Backend backend, std::string& whyNot);

std::string BackendName(Backend backend);

// A connection of its own to the database at `url` ("sqlite:PATH" or postgresql://), for a test
// that reads or writes the tables beside the store.
std::unique_ptr<SqlConnection> ConnectTo(const std::string& url);
// The first column of every row `sql` answers, in order; NULL reads as "".
std::vector<std::string> ReadColumn(const std::string& url, const std::string& sql);
// The values of that column that hold any of `texts` anywhere in them.
std::vector<std::string> ValuesHoldingAny(const std::string& url, const std::string& sql,
                                          const std::vector<std::string>& texts);

} // namespace server::test
