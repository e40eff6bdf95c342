/*
 * Feeds script text to ParseScript and checks both outcomes: a list of commands ready to run, or
 * no script and one error message. Parsing runs nothing, so no world or front end is needed. The
 * first test goes through malformed lines and compares the whole message; the second parses a
 * script of thirteen commands and checks the fields they fill, among them the default time limit
 * and the line number.
 */
#include "engine/headless/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every command's malformed forms, each with the whole message the author reads.
TEST(ScriptParse, AMalformedLineNamesTheFileTheLineAndWhatTheCommandTakes) {
    struct Case {
        const char* line;
        // The middle part of the message; the test puts the file and line before it and the quoted
        // script line after it.
        const char* problem;
    };
    // Command names are case-sensitive, so Wait is unknown. Numbers are checked for range as well
    // as form: a negative wait, a negative row and a tap limit of 0 get the same message as a line
    // with too few words.
    const Case cases[] = {
        {"click btnPlay", "unknown command 'click'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "wait takes one number of seconds (wait 0.5)"},
        {"wait soon", "wait takes one number of seconds (wait 0.5)"},
        {"wait -1", "wait takes one number of seconds (wait 0.5)"},
        {"wait 1 2", "wait takes one number of seconds (wait 0.5)"},
        {"wait-for", "missing the object path"},
        {"wait-for btnPlay soon", "the time limit must be a number of seconds, not 'soon'"},
        {"wait-for btnPlay 1 2", "too many words"},
        {"wait-hidden", "missing the object path"},
        {"wait-hidden UILoadingPanel 1 2", "too many words"},
        {"wait-state", "missing the state name"},
        {"wait-state Home 1 2", "too many words"},
        {"tap", "missing its argument"},
        {"tap btnPlay btnStop", "too many words"},
        {"expect-state", "missing its argument"},
        {"expect-hidden", "missing its argument"},
        {"expect-hidden a b", "too many words"},
        {"screenshot", "missing its argument"},
        {"screenshot a.png b.png", "too many words"},
        {"key", "the only key is escape (key escape)"},
        {"key enter", "the only key is escape (key escape)"},
        {"key escape now", "the only key is escape (key escape)"},
        {"expect-text", "missing the label's path (expect-text PATH TEXT)"},
        {"type", "type takes the input's path and the text (type inputEmail ada@example.org)"},
        {"type inputEmail", "type takes the input's path and the text (type inputEmail ada@example.org)"},
        {"game", "missing the game's command (game backend stop)"},
        {"tap-while-shown btnSkip", "tap-while-shown takes the widget's path and the most taps, 1 or more "
                                    "(tap-while-shown btnSkipParagraph 20)"},
        {"tap-while-shown btnSkip 0", "tap-while-shown takes the widget's path and the most taps, 1 or more "
                                      "(tap-while-shown btnSkipParagraph 20)"},
        {"tap-while-shown btnSkip 2 3",
         "tap-while-shown takes the widget's path and the most taps, 1 or more "
         "(tap-while-shown btnSkipParagraph 20)"},
        {"swipe 1 2", "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)"},
        {"swipe 1 2 sideways", "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)"},
        {"swipe -1 2 up", "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)"},
        {"swipe 1 2 up now", "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)"},
    };
    for (const Case& c : cases) {
        // Names the script line in a failure below, since the loop alone would not tell which case
        // it was.
        SCOPED_TRACE(c.line);
        const engine::ScriptParse parsed =
            engine::ParseScript("a.script", std::string("# first\n") + c.line, 10);
        EXPECT_FALSE(parsed.script);
        // For a bare wait-for this makes: a.script:2: missing the object path in 'wait-for'.
        EXPECT_EQ(parsed.error, std::string("a.script:2: ") + c.problem + " in '" + c.line + "'");
    }
}

TEST(ScriptParse, EachCommandReadsItsArguments) {
    // This is a raw string, so the \n in the lblTitle line reaches the parser as a backslash and
    // an n, and the two spaces that end that line are part of the input.
    const engine::ScriptParse parsed = engine::ParseScript("a.script", R"(wait 0.5
wait-for btnPlay
wait-state Home 3
tap btnPlay
tap-while-shown btnSkip 20
swipe 3 4 right
key escape
expect-state Game
expect-text lblTitle Two\nlines  
expect-hidden modalError
screenshot shots/home.png
type inputEmail ada@example.org
game ads   wait-ready gainExtraLife 60
)",
                                                           7);
    // A parse error stops the test here, because the next line reads through the script.
    ASSERT_TRUE(parsed.script) << parsed.error;
    const std::vector<engine::ScriptCommand>& commands = parsed.script->commands;
    // The size is asserted, not just expected, as the checks below index up to 12.
    ASSERT_EQ(commands.size(), 13u);
    using Kind = engine::ScriptCommand::Kind;
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(commands[0].seconds, 0.5f);
    EXPECT_EQ(commands[1].kind, Kind::WaitFor);
    EXPECT_EQ(commands[1].target, "btnPlay");
    EXPECT_FLOAT_EQ(commands[1].seconds, 7) << "the default time limit";
    EXPECT_EQ(commands[2].kind, Kind::WaitState);
    // The limit written on the line wins over the default of 7.
    EXPECT_FLOAT_EQ(commands[2].seconds, 3);
    EXPECT_EQ(commands[3].kind, Kind::Tap);
    EXPECT_EQ(commands[4].kind, Kind::TapWhileShown);
    EXPECT_EQ(commands[4].count, 20);
    EXPECT_EQ(commands[5].kind, Kind::Swipe);
    EXPECT_EQ(commands[5].row, 3);
    EXPECT_EQ(commands[5].column, 4);
    EXPECT_EQ(commands[5].direction, engine::SwipeDirection::Right);
    EXPECT_EQ(commands[6].kind, Kind::Key);
    EXPECT_EQ(commands[7].kind, Kind::ExpectState);
    EXPECT_EQ(commands[7].target, "Game");
    EXPECT_EQ(commands[8].kind, Kind::ExpectText);
    // The parser has turned backslash and n into a line break and dropped the trailing spaces.
    EXPECT_EQ(commands[8].text, "Two\nlines");
    EXPECT_EQ(commands[9].kind, Kind::ExpectHidden);
    EXPECT_EQ(commands[10].kind, Kind::Screenshot);
    EXPECT_EQ(commands[10].target, "shots/home.png");
    EXPECT_EQ(commands[11].kind, Kind::Type);
    EXPECT_EQ(commands[11].target, "inputEmail");
    EXPECT_EQ(commands[11].text, "ada@example.org");
    EXPECT_EQ(commands[12].kind, Kind::Game);
    // The words after game are kept as one text for the game, with the run of three spaces reduced
    // to one.
    EXPECT_EQ(commands[12].text, "ads wait-ready gainExtraLife 60");
    EXPECT_EQ(commands[12].line, 13);
}

} // namespace
