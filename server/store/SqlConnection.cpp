/*
 * Reads single cells of an answer, which arrive as optional text. NULL becomes an empty string or
 * 0, and a row or column out of range throws std::out_of_range.
 */
#include "server/store/SqlConnection.h"

#include "server/store/StoreError.h"

#include <charconv>

namespace server {

std::string SqlResult::Text(std::size_t row, std::size_t column) const {
    const auto& value = rows.at(row).at(column);
    return value ? *value : std::string();
}

std::int64_t SqlResult::Int(std::size_t row, std::size_t column) const {
    const auto& value = rows.at(row).at(column);
    if (!value)
        return 0;
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    // The whole text must be the number: "12x" stops early and throws.
    if (error != std::errc() || end != value->data() + value->size()) {
        throw StoreError("the database answered a non-integer where an integer was expected");
    }
    return number;
}

} // namespace server
