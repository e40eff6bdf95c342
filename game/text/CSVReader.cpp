/*
 * Turns semicolon-separated text into rows of named cells. LoadAndRead and ReadFromFile fetch the
 * text, drop a byte-order mark and pass it to Read, which splits lines, then cells, and cleans
 * only the data cells. The rows own their strings, so the source text can go afterwards. The one
 * shared state is the custom loader, which LoadTextResource consults on each call.
 */
#include "game/text/CSVReader.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Empty until SetResourceLoader fills it; an empty std::function tests false, which selects the
// engine's resources.
CSVReader::ResourceLoader& CustomLoader() {
    static CSVReader::ResourceLoader loader;
    return loader;
}

// Editors save tables with a byte-order mark, which would otherwise become part of the first
// column's name and hide the id column.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (text.starts_with(BOM)) {
        text.remove_prefix(BOM.size());
    }
    return text;
}

} // namespace

// nullptr means the row has no such column; a pointer to an empty string means an empty cell. The
// pointer may dangle once Set adds a column and the vector grows.
const std::string* CSVRow::Find(std::string_view column) const {
    for (const auto& [name, cell] : cells) {
        if (name == column) {
            return &cell;
        }
    }
    return nullptr;
}

// Header "A;B;A" with line "1;2;3" ends as A=3, B=2: the replacement keeps the first A's place.
void CSVRow::Set(const std::string& column, std::string cell) {
    for (auto& [name, value] : cells) {
        if (name == column) {
            value = std::move(cell);
            return;
        }
    }
    cells.emplace_back(column, std::move(cell));
}

std::vector<std::string> CSVReader::SplitLines(std::string_view content) {
    // The separators in the order they are tried at each position: CR LF, LF CR, LF, CR.
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < content.size()) {
        char c = content[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // "a\r\n\nb" gives "a", "" and "b": CR LF counts as one break, the second LF as another.
        std::size_t length = 1;
        if (i + 1 < content.size()) {
            char next = content[i + 1];
            if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) {
                length = 2;
            }
        }
        lines.emplace_back(content.substr(start, i - start));
        i += length;
        start = i;
    }
    // Added even when empty, so the result has at least one line.
    lines.emplace_back(content.substr(start));
    return lines;
}

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
    // A semicolon separates when an even number of quotes follows it on the line; counting from
    // the end gives every position's parity in one pass.
    std::vector<bool> evenQuotesAfter(line.size() + 1, true);
    bool even = true;
    for (std::size_t i = line.size(); i-- > 0;) {
        evenQuotesAfter[i + 1] = even;
        if (line[i] == '"') {
            even = !even;
        }
    }
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In a;"b;c";d the three semicolons are followed by two, one and zero quotes, so only the
        // middle one stays inside its cell.
        if (line[i] == ';' && evenQuotesAfter[i + 1]) {
            cells.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

// Quotes go first, so one shielded by a backslash survives: \"hi\" becomes "hi, its last quote
// stripped and then both backslashes removed.
std::string CSVReader::CleanCell(std::string_view cell) {
    while (!cell.empty() && cell.front() == '"') {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == '"') {
        cell.remove_suffix(1);
    }
    std::string cleaned;
    cleaned.reserve(cell.size());
    std::copy_if(cell.begin(), cell.end(), std::back_inserter(cleaned), [](char c) { return c != '\\'; });
    return cleaned;
}

std::vector<CSVRow> CSVReader::Read(std::string_view fileContent) {
    std::vector<std::string> lines = SplitLines(fileContent);
    std::vector<CSVRow> rows;
    if (lines.size() <= 1) {
        return rows;
    }
    const std::vector<std::string> header = SplitCells(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string> cells = SplitCells(lines[l]);
        // Tested before cleaning: a first cell of "" is two characters long, so that line is kept.
        if (cells.empty() || cells[0].empty()) {
            continue;
        }
        CSVRow row;
        const std::size_t count = std::min(header.size(), cells.size());
        for (std::size_t j = 0; j < count; ++j) {
            row.Set(header[j], CleanCell(cells[j]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CSVReader::SetResourceLoader(ResourceLoader loader) {
    CustomLoader() = std::move(loader);
}

std::optional<std::string> CSVReader::LoadTextResource(std::string_view resourcePath) {
    // A custom loader that answers none is final; the engine's resources are not tried after it.
    if (CustomLoader()) {
        return CustomLoader()(resourcePath);
    }
    return engine::Resources::LoadText(resourcePath, {".csv", ".txt"});
}

std::vector<CSVRow> CSVReader::LoadAndRead(std::string_view resourcePath) {
    std::optional<std::string> text = LoadTextResource(resourcePath);
    if (!text) {
        return {};
    }
    return Read(WithoutByteOrderMark(*text));
}

std::vector<CSVRow> CSVReader::ReadFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::LogWarning("File '" + path + "' does not exists.");
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    // The temporary string lives until Read returns, so the view into it stays valid.
    return Read(WithoutByteOrderMark(content.str()));
}
