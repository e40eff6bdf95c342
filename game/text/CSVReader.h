#pragma once
// The semicolon-separated tables the game ships as text resources (the localized text table).
//
//   for (const CSVRow& row : CSVReader::LoadAndRead("Data/Text/LocalizedTexts"))
//       if (const std::string* id = row.Find("TAG")) ...
//
// Rules, kept exactly because the shipped tables are written to them:
// - lines end in CR LF, LF CR, LF or CR;
// - a ";" separates cells unless it stands inside double quotes (an odd number of quotes
//   follows it on the line);
// - the first line names the columns, as written (quotes and all);
// - a line whose first cell is empty (a blank line too) is skipped; a row holds the j-th column
//   for every j it has a cell for, extra cells are dropped;
// - every leading and trailing double quote of a cell goes, then every backslash in it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One line of a table: column name to cell, in column order.
struct CSVRow {
    std::vector<std::pair<std::string, std::string>> cells;

    const std::string* Find(std::string_view column) const;
    // Sets or replaces the column's cell; a column named twice in the header keeps its last cell.
    void Set(const std::string& column, std::string cell);
};

class CSVReader {
public:
    using ResourceLoader = std::function<std::optional<std::string>(std::string_view resourcePath)>;

    // The rows of a table's text; content of one line or less has none.
    static std::vector<CSVRow> Read(std::string_view fileContent);
    // A text resource by its path ("Data/Text/LocalizedTexts"); no rows when there is none.
    static std::vector<CSVRow> LoadAndRead(std::string_view resourcePath);
    // A file on disk; logs "File '<path>' does not exists." and answers no rows when it is missing.
    static std::vector<CSVRow> ReadFromFile(const std::string& path);

    // Where text resources come from; the engine's resources unless a test sets its own.
    // An empty loader goes back to the default.
    static void SetResourceLoader(ResourceLoader loader);
    static std::optional<std::string> LoadTextResource(std::string_view resourcePath);

    // The splitting rules on their own, for tools that check a table.
    static std::vector<std::string> SplitLines(std::string_view content);
    static std::vector<std::string> SplitCells(std::string_view line);
    static std::string CleanCell(std::string_view cell);
};
