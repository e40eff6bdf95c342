/*
 * Runs SQL over one libpq connection. Execute has Prepare turn the statement into a named prepared
 * one on the server, binds the parameters as text and copies the answer into a SqlResult, so
 * nothing in it points into libpq's memory. Results sit in a handle that clears them even when
 * Check throws, and a failure reaches the caller as a StoreError. Prepared names belong to the
 * server session, so their map lives exactly as long as the connection.
 */
#include "server/store/PostgresConnection.h"

#include "server/store/StoreError.h"

#include <libpq-fe.h>

#include <memory>

namespace server {

namespace {

using ResultHandle = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The primary message only: the DETAIL part may quote the values of a row.
std::string Reason(const PGresult* result, PGconn* conn) {
    if (result) {
        if (const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY))
            return primary;
    }
    return conn ? PQerrorMessage(conn) : "no connection";
}

void Check(const PGresult* result, PGconn* conn, const char* what) {
    // libpq gives a null result when it could not even send the command or ran out of memory; that
    // counts as a fatal error.
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(std::string("PostgreSQL ") + what + " failed: " + Reason(result, conn));
    }
}

} // namespace

// For example, "a = ? AND b = ?" becomes "a = $1 AND b = $2", so parameters keep the order of the
// vector.
std::string NumberPlaceholders(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    int next = 1;
    for (char c : sql) {
        if (c == '?') {
            out += '$';
            out += std::to_string(next++);
        } else {
            out += c;
        }
    }
    return out;
}

PostgresConnection::PostgresConnection(const std::string& url) {
    conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message lives inside the connection object, so it is copied before PQfinish frees
        // it. The destructor does not run for a constructor that throws, which is why the
        // connection is closed here.
        std::string reason = PQerrorMessage(conn);
        PQfinish(conn);
        conn = nullptr;
        throw StoreError("cannot connect to PostgreSQL: " + reason);
    }
    // Notices (e.g. "relation already exists, skipping") are not errors; keep them off stderr.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() {
    PQfinish(conn);
}

bool PostgresConnection::Healthy() {
    return conn && PQstatus(conn) == CONNECTION_OK;
}

// Each distinct text is prepared once, as s1, s2 and so on. A name enters the map after Check has
// passed, so a failed prepare is tried again on the next call. The returned reference stays valid
// when the map grows, because unordered_map does not move its elements.
const std::string& PostgresConnection::Prepare(std::string_view sql, int parameterCount) {
    std::string key(sql);
    if (auto found = statementNames.find(key); found != statementNames.end())
        return found->second;
    std::string name = "s" + std::to_string(statementNames.size() + 1);
    ResultHandle result(
        PQprepare(conn, name.c_str(), NumberPlaceholders(sql).c_str(), parameterCount, nullptr), &PQclear);
    Check(result.get(), conn, "prepare");
    return statementNames.emplace(std::move(key), std::move(name)).first->second;
}

SqlResult PostgresConnection::Execute(std::string_view sql, const std::vector<SqlParam>& params) {
    const int count = static_cast<int>(params.size());
    const std::string& name = Prepare(sql, count);

    // Holds the decimal texts that values points into until the statement has run. It gets its
    // full size at once, since growing it would move the strings and leave those pointers
    // dangling. An entry left at nullptr is sent as NULL.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            texts[i] = std::to_string(*number);
            values[i] = texts[i].c_str();
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            values[i] = text->c_str();
        }
    }
    ResultHandle result(PQexecPrepared(conn, name.c_str(), count, values.data(), nullptr, nullptr, 0),
                        &PQclear);
    Check(result.get(), conn, "statement");

    SqlResult out;
    const int rows = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    out.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        auto& row = out.rows.emplace_back();
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result.get(), r, c)) {
                row.emplace_back(std::nullopt);
            } else {
                row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                             static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
            }
        }
    }
    const char* affected = PQcmdTuples(result.get());
    // PQcmdTuples gives an empty string for commands that have no row count, and std::stoll would
    // throw on that.
    out.affected = (affected && *affected) ? std::stoll(affected) : 0;
    return out;
}

void PostgresConnection::ExecuteScript(const std::string& sql) {
    // PQexec accepts several statements in one text, which a prepared statement does not.
    ResultHandle result(PQexec(conn, sql.c_str()), &PQclear);
    Check(result.get(), conn, "script");
}

} // namespace server
