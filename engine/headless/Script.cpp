/*
 * Turns the text of a UI automation script into a list of checked commands, or into one message
 * about its first bad line. ParseScript cuts the source into lines, takes the first word of each
 * and looks it up in the COMMANDS table, whose row supplies the kind and the reader for the
 * remaining words. The readers eat their arguments from the front through NextWord and answer a
 * problem text, where empty means the line is good. No state is kept between lines, and the
 * commands own copies of their strings, so the source may go away afterwards.
 */
#include "engine/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Strips '\r' as well as blanks, so a script with Windows line ends, which are split at '\n' only,
// parses like any other.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The first word of `rest`, which keeps what follows it (one separating blank taken off).
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // Without a separator the word was the last one and rest becomes empty. Further calls then
    // answer empty words, which lets the readers ask for all their arguments first and check them
    // afterwards.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

// The whole word must be the number: "5s" stops from_chars before the end and is refused.
// from_chars also reads "inf" and "nan", hence the isfinite test, and a value out of float's range
// comes back as an error code.
std::optional<float> Seconds(std::string_view word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0)
        return std::nullopt;
    return value;
}

// Same strictness as Seconds, for whole numbers: "3.5" stops at the dot and is refused, as are
// negative values and those too large for an int.
std::optional<int> Whole(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<SwipeDirection> Direction(std::string_view word) {
    if (word == "up")
        return SwipeDirection::Up;
    if (word == "down")
        return SwipeDirection::Down;
    if (word == "left")
        return SwipeDirection::Left;
    if (word == "right")
        return SwipeDirection::Right;
    return std::nullopt;
}

// One command's syntax: its name, what it becomes, and its argument reader, which fills the
// command from the words after the name and answers what is wrong (`usage` when the line is
// plainly malformed), or empty.
struct CommandSyntax {
    std::string_view name;
    ScriptCommand::Kind kind;
    std::string_view usage;
    // A plain function pointer, so the table needs no captures. Each reader gets its own row to
    // reach the usage text, and defaultTimeout is there for the commands with an optional time
    // limit.
    std::string (*read)(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest,
                        float defaultTimeout);

    std::string Usage() const { return std::string(usage); }
};

std::string NothingMore(std::string_view rest) {
    return Trim(rest).empty() ? std::string{} : "too many words";
}

// wait SECONDS
std::string ReadSeconds(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest, float) {
    auto s = Seconds(NextWord(rest));
    if (!s || !Trim(rest).empty())
        return syntax.Usage();
    command.seconds = *s;
    return {};
}

// wait-for PATH [TIMEOUT], wait-state STATE [TIMEOUT]
std::string ReadTargetAndLimit(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest,
                               float defaultTimeout) {
    std::string_view first = NextWord(rest);
    if (first.empty())
        return syntax.Usage();
    command.target = first;
    // The default goes in first and is replaced only when a second word is present: "wait-for
    // btnPlay" keeps it, "wait-for btnPlay 5" sets 5 seconds.
    command.seconds = defaultTimeout;
    std::string_view limit = NextWord(rest);
    if (!limit.empty()) {
        auto s = Seconds(limit);
        if (!s)
            return "the time limit must be a number of seconds, not '" + std::string(limit) + "'";
        command.seconds = *s;
    }
    return NothingMore(rest);
}

// tap PATH, expect-state STATE, expect-hidden PATH, screenshot FILE
std::string ReadTarget(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest, float) {
    std::string_view first = NextWord(rest);
    if (first.empty())
        return syntax.Usage();
    command.target = first;
    return NothingMore(rest);
}

// key escape
std::string ReadKey(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest, float) {
    std::string_view first = NextWord(rest);
    if (first != "escape" || !Trim(rest).empty())
        return syntax.Usage();
    command.target = first;
    return {};
}

// expect-text PATH [TEXT]: an empty text expects an empty label.
std::string ReadTargetAndText(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest,
                              float) {
    std::string_view first = NextWord(rest);
    if (first.empty())
        return syntax.Usage();
    command.target = first;
    // Trimmed before unescaping, so blanks around the text are lost while a line break written as
    // \n at its end survives the parser.
    command.text = Unescape(Trim(rest));
    return {};
}

// type PATH TEXT
std::string ReadTargetAndSomeText(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest,
                                  float timeout) {
    // Looks ahead on a copy, because NextWord shortens the view it is given and ReadTargetAndText
    // below must still see the path.
    std::string_view peek = rest;
    if (NextWord(peek).empty() || Trim(peek).empty())
        return syntax.Usage();
    return ReadTargetAndText(syntax, command, rest, timeout);
}

// game WORDS...: the words as one text, blanks between them folded after the first.
std::string ReadWords(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest, float) {
    std::string_view first = NextWord(rest);
    if (first.empty())
        return syntax.Usage();
    // Only the gap after the first word is normalised: "backend   stop  now" becomes "backend stop
    // now".
    command.text = std::string(first) + (Trim(rest).empty() ? "" : " " + std::string(Trim(rest)));
    return {};
}

// tap-while-shown PATH MAX
std::string ReadTargetAndCount(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest,
                               float) {
    std::string_view first = NextWord(rest);
    // Must follow the line above, as each NextWord call moves rest on. A maximum of 0 is refused,
    // so the runner can count on at least one permitted tap.
    auto most = Whole(NextWord(rest));
    if (first.empty() || !most || *most < 1 || !Trim(rest).empty())
        return syntax.Usage();
    command.target = first;
    command.count = *most;
    return {};
}

// swipe ROW COL DIR
std::string ReadSwipe(const CommandSyntax& syntax, ScriptCommand& command, std::string_view rest, float) {
    auto row = Whole(NextWord(rest));
    auto column = Whole(NextWord(rest));
    auto direction = Direction(NextWord(rest));
    if (!row || !column || !direction || !Trim(rest).empty())
        return syntax.Usage();
    command.row = *row;
    command.column = *column;
    command.direction = *direction;
    return {};
}

using Kind = ScriptCommand::Kind;
// One row per command word. A new command needs its Kind, a row here and a row in the handler
// table of ScriptRunner::Execute.
const CommandSyntax COMMANDS[] = {
    {"wait", Kind::Wait, "wait takes one number of seconds (wait 0.5)", ReadSeconds},
    {"wait-for", Kind::WaitFor, "missing the object path", ReadTargetAndLimit},
    {"wait-hidden", Kind::WaitHidden, "missing the object path", ReadTargetAndLimit},
    {"wait-state", Kind::WaitState, "missing the state name", ReadTargetAndLimit},
    {"tap", Kind::Tap, "missing its argument", ReadTarget},
    {"tap-while-shown", Kind::TapWhileShown,
     "tap-while-shown takes the widget's path and the most taps, 1 or more (tap-while-shown btnSkipParagraph "
     "20)",
     ReadTargetAndCount},
    {"swipe", Kind::Swipe, "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)",
     ReadSwipe},
    {"key", Kind::Key, "the only key is escape (key escape)", ReadKey},
    {"expect-state", Kind::ExpectState, "missing its argument", ReadTarget},
    {"expect-text", Kind::ExpectText, "missing the label's path (expect-text PATH TEXT)", ReadTargetAndText},
    {"expect-hidden", Kind::ExpectHidden, "missing its argument", ReadTarget},
    {"screenshot", Kind::Screenshot, "missing its argument", ReadTarget},
    {"type", Kind::Type, "type takes the input's path and the text (type inputEmail ada@example.org)",
     ReadTargetAndSomeText},
    {"game", Kind::Game, "missing the game's command (game backend stop)", ReadWords},
};

// Compares whole names, so "wait" does not catch "wait-for" and the order of the rows has no
// effect. Null means an unknown word.
const CommandSyntax* SyntaxOf(std::string_view word) {
    for (const CommandSyntax& syntax : COMMANDS) {
        if (syntax.name == word)
            return &syntax;
    }
    return nullptr;
}

} // namespace

ScriptParse ParseScript(std::string name, std::string_view source, float defaultTimeoutSeconds) {
    Script script{std::move(name), {}};
    int number = 0;
    // The <= lets a last line without a line break through. After a final '\n' it adds one empty
    // line, which is skipped; an empty source gives a script with no commands.
    for (std::size_t pos = 0; pos <= source.size();) {
        // find answers npos when no break is left, and min turns that into the end of the source;
        // pos then lands one past the size and ends the loop.
        std::size_t end = std::min(source.find('\n', pos), source.size());
        std::string_view body = Trim(source.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++number;
        // '#' counts only as the first character of a line: "tap btnPlay # start" fails with "too
        // many words".
        if (body.empty() || body.front() == '#')
            continue;
        std::string_view rest = body;
        std::string_view word = NextWord(rest);
        ScriptCommand command;
        command.line = number;
        command.source = std::string(body);
        const CommandSyntax* syntax = SyntaxOf(word);
        std::string problem = syntax ? "" : "unknown command '" + std::string(word) + "'";
        if (syntax) {
            command.kind = syntax->kind;
            problem = syntax->read(*syntax, command, rest, defaultTimeoutSeconds);
        }
        // The first problem discards the commands gathered so far, so a caller gets either a whole
        // script or an error.
        if (!problem.empty())
            return {std::nullopt, script.name + ":" + std::to_string(number) + ": " + problem + " in '" +
                                      std::string(body) + "'"};
        script.commands.push_back(std::move(command));
    }
    return {std::move(script), {}};
}

} // namespace engine
