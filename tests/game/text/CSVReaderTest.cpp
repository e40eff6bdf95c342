/*
 * Feeds short strings to each stage of the semicolon-separated reader and then to the whole. Text
 * is cut into lines, lines into cells, and cells are stripped of outer quotes and backslashes;
 * Read pairs the cleaned cells with the names in the first line. The last tests read from a path
 * and from the resources, where a missing table gives no rows instead of failing.
 */
#include "game/text/CSVReader.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<std::string, std::string> AsMap(const CSVRow& row) {
    return {row.cells.begin(), row.cells.end()};
}

TEST(CSVReader, LinesEndInAnyOfTheFourSeparators) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    // Separators are taken from left to right, a two-character pair before a single one: in LF CR
    // LF the first two end one line and the last LF ends an empty one.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},       {"a\n\rb", {"a", "b"}},       {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\rb", {"a", "", "b"}},   {"a\n\r\nb", {"a", "", "b"}}, // LF CR first, then a lone LF
        {"a\r\n\rb", {"a", "", "b"}}, {"a\n", {"a", ""}},           {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSVReader::SplitLines(c.content), c.lines)
            << testing::PrintToString(std::string(c.content));
    }
}

TEST(CSVReader, SemicolonsInsideQuotesStayInTheCell) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // A semicolon cuts only when an even number of quotes follows it: in id;"one; two";x the first
    // has two after it, the inner one has one and the last has none.
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {R"(id;"one; two";x)", {"id", R"("one; two")", "x"}},
        {R"("a;b";"c;d")", {R"("a;b")", R"("c;d")"}},
        {R"(a;"b;c)", {"a;\"b", "c"}}, // an odd number of quotes after the first semicolon
        {";;", {"", "", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSVReader::SplitCells(c.line), c.cells) << c.line;
    }
}

TEST(CSVReader, CellsLoseOuterQuotesAndEveryBackslash) {
    // In the last case the cell begins with a backslash, so only its closing quote is trimmed and
    // the opening one survives.
    const std::pair<const char*, const char*> cases[] = {
        {R"("one; two")", "one; two"},
        {R"(""quoted"")", "quoted"},
        {R"(say "hi" now)", R"(say "hi" now)"},
        {R"(back\slash\\es)", "backslashes"},
        {R"("\"")", ""},
        {R"(\"x\")", "\"x"}, // backslashes go only after the quotes are trimmed
    };
    for (auto [cell, cleaned] : cases) {
        EXPECT_EQ(CSVReader::CleanCell(cell), cleaned) << cell;
    }
}

TEST(CSVReader, RowsByHeaderSkippingLinesWithAnEmptyFirstCell) {
    const char* table = "TAG;\"en\";it\r\n"
                        "Hello;\"Hi; there\";Ciao\r\n"
                        "\r\n"
                        ";orphan;orfano\n"
                        "Short;Only english\n"
                        "Long;a;b;extra;cells\n";
    std::vector<CSVRow> rows = CSVReader::Read(table);
    ASSERT_EQ(rows.size(), 3u);
    using Row = std::map<std::string, std::string>;
    // The header keeps its quotes: the column is named "\"en\"".
    EXPECT_EQ(AsMap(rows[0]), (Row{{"TAG", "Hello"}, {"\"en\"", "Hi; there"}, {"it", "Ciao"}}));
    // A short line leaves its missing columns out of the row, and cells past the header's last
    // column are dropped.
    EXPECT_EQ(AsMap(rows[1]), (Row{{"TAG", "Short"}, {"\"en\"", "Only english"}}));
    EXPECT_EQ(AsMap(rows[2]), (Row{{"TAG", "Long"}, {"\"en\"", "a"}, {"it", "b"}}));
    EXPECT_EQ(rows[0].cells.front().first, "TAG"); // column order is kept
}

TEST(CSVReader, OneLineOrLessHasNoRows) {
    EXPECT_TRUE(CSVReader::Read("").empty());
    EXPECT_TRUE(CSVReader::Read("TAG;en;it").empty());
    // The final line break only adds an empty line, which is skipped for its empty first cell.
    EXPECT_TRUE(CSVReader::Read("TAG;en;it\n").empty());
}

TEST(CSVReader, MissingFileLogsAWarningAndReadsNothing) {
    engine::LogCapture log;
    EXPECT_TRUE(CSVReader::ReadFromFile("/nonexistent/table.csv").empty());
    EXPECT_TRUE(log.Contains("File '/nonexistent/table.csv' does not exists."));
}

TEST(CSVReader, ResourcesByPathWithAnyExtension) {
    std::vector<CSVRow> rows = CSVReader::LoadAndRead("Data/Text/LocalizedTexts");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(*rows[0].Find("TAG"), "AppTitle");
    EXPECT_TRUE(CSVReader::LoadAndRead("Data/Text/NoSuchTable").empty());
    engine::LogCapture log;
    EXPECT_TRUE(CSVReader::LoadAndRead("../server/heroes").empty());
}

} // namespace
