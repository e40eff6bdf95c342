#pragma once
// The small SQL surface both database engines offer. Statements are constant texts with "?" for
// each value; values travel separately as bound parameters, never spliced into the text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using SqlParam = std::variant<std::nullptr_t, std::int64_t, std::string>;

struct SqlResult {
    std::vector<std::vector<std::optional<std::string>>> rows;
    std::int64_t affected = 0;

    bool Empty() const { return rows.empty(); }
    std::string Text(std::size_t row, std::size_t column) const;
    std::int64_t Int(std::size_t row, std::size_t column) const;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual SqlResult Execute(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
    // Several statements without parameters: only for the constant texts of the migrations.
    virtual void ExecuteScript(const std::string& sql) = 0;
    // False once the connection is known to be broken; the pool then replaces it.
    virtual bool Healthy() = 0;
};

} // namespace server
