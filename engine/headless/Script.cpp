#include "engine/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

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
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

std::optional<float> Seconds(std::string_view word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0)
        return std::nullopt;
    return value;
}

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

// Fills `command` from the words after its name; answers what is wrong, or empty.
std::string ReadArguments(ScriptCommand& command, std::string_view rest, float defaultTimeout) {
    using Kind = ScriptCommand::Kind;
    std::string_view first = NextWord(rest);
    switch (command.kind) {
    case Kind::Wait: {
        auto s = Seconds(first);
        if (!s || !Trim(rest).empty())
            return "wait takes one number of seconds (wait 0.5)";
        command.seconds = *s;
        return {};
    }
    case Kind::WaitFor:
    case Kind::WaitState: {
        if (first.empty())
            return "missing the " + std::string(command.kind == Kind::WaitFor ? "object path" : "state name");
        command.target = first;
        command.seconds = defaultTimeout;
        std::string_view limit = NextWord(rest);
        if (!limit.empty()) {
            auto s = Seconds(limit);
            if (!s)
                return "the time limit must be a number of seconds, not '" + std::string(limit) + "'";
            command.seconds = *s;
        }
        return Trim(rest).empty() ? std::string{} : "too many words";
    }
    case Kind::Tap:
    case Kind::ExpectState:
    case Kind::ExpectHidden:
    case Kind::Screenshot:
        if (first.empty())
            return "missing its argument";
        command.target = first;
        return Trim(rest).empty() ? std::string{} : "too many words";
    case Kind::Key:
        if (first != "escape" || !Trim(rest).empty())
            return "the only key is escape (key escape)";
        command.target = first;
        return {};
    case Kind::ExpectText:
        if (first.empty())
            return "missing the label's path (expect-text PATH TEXT)";
        command.target = first;
        command.text = Unescape(Trim(rest));
        return {};
    case Kind::Type:
        if (first.empty() || Trim(rest).empty())
            return "type takes the input's path and the text (type inputEmail ada@example.org)";
        command.target = first;
        command.text = Unescape(Trim(rest));
        return {};
    case Kind::Game:
        if (first.empty())
            return "missing the game's command (game backend stop)";
        command.text = std::string(first) + (Trim(rest).empty() ? "" : " " + std::string(Trim(rest)));
        return {};
    case Kind::TapWhileShown: {
        auto most = Whole(NextWord(rest));
        if (first.empty() || !most || *most < 1 || !Trim(rest).empty())
            return "tap-while-shown takes the widget's path and the most taps, 1 or more "
                   "(tap-while-shown btnSkipParagraph 20)";
        command.target = first;
        command.count = *most;
        return {};
    }
    case Kind::Swipe: {
        auto row = Whole(first);
        auto column = Whole(NextWord(rest));
        auto direction = Direction(NextWord(rest));
        if (!row || !column || !direction || !Trim(rest).empty())
            return "swipe takes a row, a column and up, down, left or right (swipe 3 4 right)";
        command.row = *row;
        command.column = *column;
        command.direction = *direction;
        return {};
    }
    }
    return "unknown command";
}

std::optional<ScriptCommand::Kind> KindOf(std::string_view word) {
    using Kind = ScriptCommand::Kind;
    static constexpr std::pair<std::string_view, Kind> NAMES[] = {{"wait", Kind::Wait},
                                                                  {"wait-for", Kind::WaitFor},
                                                                  {"wait-state", Kind::WaitState},
                                                                  {"tap", Kind::Tap},
                                                                  {"tap-while-shown", Kind::TapWhileShown},
                                                                  {"swipe", Kind::Swipe},
                                                                  {"key", Kind::Key},
                                                                  {"expect-state", Kind::ExpectState},
                                                                  {"expect-text", Kind::ExpectText},
                                                                  {"expect-hidden", Kind::ExpectHidden},
                                                                  {"screenshot", Kind::Screenshot},
                                                                  {"type", Kind::Type},
                                                                  {"game", Kind::Game}};
    for (const auto& [name, kind] : NAMES) {
        if (name == word)
            return kind;
    }
    return std::nullopt;
}

} // namespace

ScriptParse ParseScript(std::string name, std::string_view source, float defaultTimeoutSeconds) {
    Script script{std::move(name), {}};
    int number = 0;
    for (std::size_t pos = 0; pos <= source.size();) {
        std::size_t end = std::min(source.find('\n', pos), source.size());
        std::string_view body = Trim(source.substr(pos, end - pos));
        pos = end + 1;
        ++number;
        if (body.empty() || body.front() == '#')
            continue;
        std::string_view rest = body;
        std::string_view word = NextWord(rest);
        ScriptCommand command;
        command.line = number;
        command.source = std::string(body);
        auto kind = KindOf(word);
        std::string problem = kind ? "" : "unknown command '" + std::string(word) + "'";
        if (kind) {
            command.kind = *kind;
            problem = ReadArguments(command, rest, defaultTimeoutSeconds);
        }
        if (!problem.empty())
            return {std::nullopt, script.name + ":" + std::to_string(number) + ": " + problem + " in '" +
                                      std::string(body) + "'"};
        script.commands.push_back(std::move(command));
    }
    return {std::move(script), {}};
}

} // namespace engine
