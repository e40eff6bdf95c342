/*
 * Checks how settings texts become typed member values. Settings binds its members to keys in
 * section S, From turns a map into the lookup handed to Apply, and the tests then inspect the
 * members. Apply works through the fields in the order they were bound, so a bad value leaves
 * earlier fields written and later ones untouched. Split is checked on its own at the end.
 */
#include "game/shell/services/IniFieldTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The short underlying type matters to the rejected value 70000: it fits an int but is above
// 32767, the largest short.
enum class Mode : short { Off = 0, Slow = 1, Fast = 2 };

// A component's bound fields, as a settings-driven component would list them.
struct Settings {
    bool useUnscaledTime = false;
    int count = 5;
    float speed = 1.5f;
    std::string name = "scene";
    Mode mode = Mode::Off;
    std::vector<int> list{9, 9};
    std::vector<int> array{8, 8, 8, 8};

    // The table writes straight into this object's members, so it may only be applied while the
    // object is alive. The bind order is part of what the tests rely on: Count comes before List,
    // and List before Array.
    IniFieldTable Table() {
        IniFieldTable table;
        table.Bind("S", "UseUnscaledTime", useUnscaledTime);
        table.Bind("S", "Count", count);
        table.Bind("S", "Speed", speed);
        table.Bind("S", "Name", name);
        table.Bind("S", "Mode", mode);
        table.Bind("S", "List", list);
        table.BindArray("S", "Array", array);
        return table;
    }
};

// Section and key are joined with a dot, so S and Count look up "S.Count". A key that is not in
// the map gives an empty string, just like a key with an empty value. The map is captured by copy
// because the returned lookup outlives the parameter.
IniFieldTable::Lookup From(std::map<std::string, std::string> values) {
    return [values](const std::string& section, const std::string& key) {
        auto it = values.find(section + "." + key);
        return it == values.end() ? std::string() : it->second;
    };
}

TEST(IniFieldTable, ConvertsEachFieldToItsType) {
    Settings s;
    std::string error;
    // Blanks around the bool and the int are ignored, and so is the case of TRUE, but the string
    // keeps its blanks. The enum is written as its number.
    ASSERT_TRUE(s.Table().Apply(From({{"S.UseUnscaledTime", " TRUE "},
                                      {"S.Count", " -42 "},
                                      {"S.Speed", "2.25"},
                                      {"S.Name", " spaced name "},
                                      {"S.Mode", "2"}}),
                                &error))
        << error;
    EXPECT_TRUE(s.useUnscaledTime);
    EXPECT_EQ(s.count, -42);
    EXPECT_FLOAT_EQ(s.speed, 2.25f);
    EXPECT_EQ(s.name, " spaced name ");
    EXPECT_EQ(s.mode, Mode::Fast);
}

TEST(IniFieldTable, EmptyOrMissingValuesLeaveFieldsAlone) {
    Settings s;
    ASSERT_TRUE(s.Table().Apply(From({{"S.Count", ""}})));
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(s.list, (std::vector<int>{9, 9}));
    EXPECT_EQ(s.array, (std::vector<int>{8, 8, 8, 8}));
}

TEST(IniFieldTable, ListsAndArraysTakeExactlyThePieces) {
    Settings s;
    // Blanks around a piece are dropped, and the array shrinks from four elements to the three in
    // the text.
    ASSERT_TRUE(s.Table().Apply(From({{"S.List", "1;2;3"}, {"S.Array", "4; 5 ;6"}})));
    EXPECT_EQ(s.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.array, (std::vector<int>{4, 5, 6}));
}

// The list is cleared before its pieces are read, the array built aside: a bad piece leaves the
// list half refilled and the array untouched, and stops every field after it.
TEST(IniFieldTable, ABadValueStopsThePassAtThatField) {
    {
        Settings s;
        std::string error;
        EXPECT_FALSE(
            s.Table().Apply(From({{"S.Count", "7"}, {"S.List", "1;x;3"}, {"S.Array", "4;5"}}), &error));
        EXPECT_EQ(s.count, 7);
        EXPECT_EQ(s.list, (std::vector<int>{1}));
        EXPECT_EQ(s.array, (std::vector<int>{8, 8, 8, 8}));
        EXPECT_NE(error.find("List"), std::string::npos) << error;
    }
    {
        Settings s;
        // The empty middle piece is not a number, so the 4 already read must not reach the member.
        EXPECT_FALSE(s.Table().Apply(From({{"S.Array", "4;;5"}})));
        EXPECT_EQ(s.array, (std::vector<int>{8, 8, 8, 8}));
    }
    {
        Settings s;
        EXPECT_FALSE(s.Table().Apply(From({{"S.Count", "1.5"}, {"S.Speed", "3"}})));
        EXPECT_EQ(s.count, 5);
        EXPECT_FLOAT_EQ(s.speed, 1.5f);
    }
}

struct BadCase {
    const char* key;
    const char* value;
};

TEST(IniFieldTable, RejectsTextsThatAreNotValuesOfTheType) {
    const BadCase cases[] = {
        {"S.UseUnscaledTime", "yes"}, {"S.UseUnscaledTime", "1"}, {"S.Count", "12abc"},
        {"S.Count", "99999999999"},   {"S.Count", "+-3"},         {"S.Count", "0x10"},
        {"S.Speed", "1,5"},           {"S.Speed", "fast"},        {"S.Speed", "1e999"},
        {"S.Mode", "Fast"},           {"S.Mode", "70000"},
    };
    // Each case starts from fresh fields, so one failure cannot influence the next. The long Count
    // text overflows a 32-bit int, and 1e999 is beyond the range of a float.
    for (const BadCase& c : cases) {
        Settings s;
        EXPECT_FALSE(s.Table().Apply(From({{c.key, c.value}}))) << c.key << "=" << c.value;
    }
}

TEST(IniFieldTable, SplitKeepsEmptyPieces) {
    // Three separators give four pieces: a, empty, b and empty.
    EXPECT_EQ(IniFieldTable::Split("a;;b;").size(), 4u);
    EXPECT_EQ(IniFieldTable::Split("one").size(), 1u);
}

} // namespace
