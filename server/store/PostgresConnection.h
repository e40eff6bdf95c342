#pragma once

#include "server/store/SqlConnection.h"

#include <string>
#include <unordered_map>

struct pg_conn;

namespace server {

// One libpq connection with its prepared statements; used by one thread at a time (the pool's lease).
// Statements are written with "?" like SQLite's and numbered ($1, $2...) here.
class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>& params = {}) override;
    void ExecuteScript(const std::string& sql) override;
    bool Healthy() override;

private:
    const std::string& Prepare(std::string_view sql, int parameterCount);

    pg_conn* conn = nullptr;
    std::unordered_map<std::string, std::string> statementNames;
};

// "?" placeholders numbered the way PostgreSQL expects; our statements hold no "?" in literals.
std::string NumberPlaceholders(std::string_view sql);

} // namespace server
