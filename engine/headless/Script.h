#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SwipeDirection { Up, Down, Left, Right };

// One line of a UI automation script, checked when the file is read.
struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitFor,
        WaitHidden,
        WaitState,
        Tap,
        Swipe,
        Key,
        ExpectState,
        ExpectText,
        ExpectHidden,
        Screenshot,
        Type,
        Game,
        TapWhileShown
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source; // the line as written, for messages
    std::string target; // PATH, STATE, FILE or the key's name
    std::string text;   // expect-text's expected text, type's text (escapes \n and \\ resolved), game's words
    float seconds = 0;  // wait's length, or the time limit of wait-for / wait-hidden / wait-state
    int row = 0;        // swipe
    int column = 0;
    SwipeDirection direction = SwipeDirection::Up;
    int count = 0; // tap-while-shown's most taps
};

struct Script {
    std::string name; // the file, as messages name it
    std::vector<ScriptCommand> commands;
};

// Reads a whole script: one command per line, '#' starts a comment line, blank lines are skipped.
// Answers the error ("FILE:LINE: ...") of the first malformed line instead, so a typo near the
// end fails before anything runs.
struct ScriptParse {
    std::optional<Script> script;
    std::string error;
};
ScriptParse ParseScript(std::string name, std::string_view source, float defaultTimeoutSeconds);

} // namespace engine
