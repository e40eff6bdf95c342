/*
 * Checks the markup reader three ways: tagged text turned into a flat list of styled runs, tagged
 * text stripped to its visible letters, and hex strings turned into colours. The parsing cases sit
 * in a table, and a parameterised test compares the whole parsed list with runs built by Run, so a
 * wrong split, flag, colour, size or scale fails that row.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::TextRun;

// With no colour or size tag the optional stays empty. A percentage goes into scale and not into
// size: a 50% size tag alone gives an empty size with scale 0.5, and inside a size of 60 it gives
// size 60 with scale 0.5.
TextRun Run(std::string text, bool bold = false, bool italic = false, std::optional<Color> color = {},
            std::optional<float> size = {}, float scale = 1.0f) {
    return {std::move(text), bold, italic, color, size, scale};
}

struct ParseCase {
    // Ends up in the test's name, so googletest needs it unique in the table and free of spaces
    // and punctuation.
    const char* name;
    const char* source;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesTheStyledRuns) {
    EXPECT_EQ(engine::ParseRichText(GetParam().source), GetParam().runs);
}

const Color RED = Color::Rgb(0xFF0000);
const Color GOLD = Color::Rgb(0xFFD700);

// An unreadable opening tag stays as text, but a known closing tag with nothing open is dropped,
// so BadColor keeps its opening tag and loses its closing one. Closing a colour returns to the one
// around it: ColorsNest goes red, gold, red.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "1,000", {Run("1,000")}}, ParseCase{"Empty", "", {}},
        ParseCase{"Bold", "a<b>b</b>c", {Run("a"), Run("b", true), Run("c")}},
        ParseCase{"Nested", "<b>x<i>y</i></b>", {Run("x", true), Run("y", true, true)}},
        ParseCase{"Color", "<color=#ff0000>Hot</color> cold", {Run("Hot", false, false, RED), Run(" cold")}},
        ParseCase{"QuotedColor", "<color=\"#FFD700\">Gold</color>", {Run("Gold", false, false, GOLD)}},
        ParseCase{"ColorsNest",
                  "<color=#ff0000>a<color=#ffd700>b</color>c</color>",
                  {Run("a", false, false, RED), Run("b", false, false, GOLD), Run("c", false, false, RED)}},
        ParseCase{"Size", "<size=60>Big</size>", {Run("Big", false, false, {}, 60.0f)}},
        ParseCase{"SizePercent", "<size=50%>half</size>", {Run("half", false, false, {}, {}, 0.5f)}},
        ParseCase{"SizePercentOfSize",
                  "<size=60><size=50%>s</size></size>",
                  {Run("s", false, false, {}, 60.0f, 0.5f)}},
        // What is not a tag of the subset shows as written.
        ParseCase{"StrayAngle", "a < b > c", {Run("a < b > c")}},
        ParseCase{"UnknownTag", "<u>x</u>", {Run("<u>x</u>")}},
        ParseCase{"BadColor", "<color=red>x</color>", {Run("<color=red>x")}},
        ParseCase{"BadSize", "<size=big>x", {Run("<size=big>x")}},
        ParseCase{"Unclosed", "<b>bold to the end", {Run("bold to the end", true)}},
        ParseCase{"CloseWithNothingOpen", "a</b>b</color>", {Run("ab")}},
        ParseCase{"NameWithAngle", "<<b>Ann</b>>", {Run("<"), Run("Ann", true), Run(">")}},
        ParseCase{"AdjacentSameStyleMerge", "<b>a</b><b>b</b>", {Run("ab", true)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextStrip, LeavesWhatThePlayerReads) {
    EXPECT_EQ(engine::StripRichText("<b>Coins:</b> <color=#ffd700><size=48>1,000</size></color>"),
              "Coins: 1,000");
    // Line breaks are text and survive, the trailing one included.
    EXPECT_EQ(engine::StripRichText("Error\n<i>Invalid email</i>\n"), "Error\nInvalid email\n");
    EXPECT_EQ(engine::StripRichText("3 < 4"), "3 < 4");
}

TEST(ColorFromHex, ReadsSixAndEightDigits) {
    EXPECT_EQ(Color::FromHex("#102030"), (Color{0x10, 0x20, 0x30, 0xFF}));
    EXPECT_EQ(Color::FromHex("10203040"), (Color{0x10, 0x20, 0x30, 0x40}));
    // Five digits, or a sixth that is not hex, give an empty result and no partly read colour.
    EXPECT_FALSE(Color::FromHex("#12345").has_value());
    EXPECT_FALSE(Color::FromHex("#12345g").has_value());
}

} // namespace
