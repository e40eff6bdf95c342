#pragma once

#include "server/store/SqlConnection.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct SqliteOptions {
    int busyTimeoutMs = 5000;
    // "FULL" syncs the WAL on every commit, so a committed change survives even a power cut;
    // "NORMAL" survives a killed process but may lose the last commits on a power cut.
    std::string synchronous = "FULL";
    // When set, told after each commit how many pages the write-ahead log holds, and the
    // connection checkpoints the log only when this answers true (a WalCheckpointer decides).
    std::function<bool(int)> afterCommit;
};

// One SQLite handle with its prepared statements; used by one thread at a time (the pool's lease).
class SqliteConnection : public SqlConnection {
public:
    SqliteConnection(const std::string& path, const SqliteOptions& options);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>& params = {}) override;
    void ExecuteScript(const std::string& sql) override;
    bool Healthy() override { return db != nullptr; }

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* db = nullptr;
    std::function<bool(int)> afterCommit;
    // By text, found without copying it (the texts are the callers' constants).
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements;
};

} // namespace server
