#pragma once
// Fresh, empty databases for tests: a SQLite file in its own temp folder, or a new schema in the
// PostgreSQL cluster named by HALVANE_TEST_PG (scripts/with-postgres starts one).

#include <memory>
#include <string>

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

} // namespace server::test
