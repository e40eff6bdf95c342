#pragma once

#include "engine/headless/Script.h"
#include "engine/render/Geometry.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class FrontEnd;
class Object;

// A finger's way across the board: from a dot's centre toward its neighbour, in canvas units.
// An empty `error` means the board has that dot.
struct SwipeGesture {
    Vec2 from;
    Vec2 to;
    std::string error;
};

// What a game command that holds the script sees now (see ScriptHooks::gameWait).
struct GameWait {
    // The command is malformed or names nothing the game has: the line fails at once with it.
    std::string error;
    bool satisfied = false;
    // How long the line may wait (of frames and of the wall clock, as wait-for), and what the game
    // sees meanwhile, for the failure message.
    float timeoutSeconds = 0;
    std::string seen;
};

// What only the game knows, handed to the runner by the game's main().
struct ScriptHooks {
    // The current state's name ("Home"), for expect-state and wait-state.
    std::function<std::string()> currentState;
    // Plays a swipe on the board from the dot at (row, column); answers empty when the board took
    // it, otherwise what went wrong (the script then fails with that text).
    std::function<std::string(int row, int column, SwipeDirection direction)> swipe;
    // Runs a command of the game's own ("backend stop"); answers empty when done, otherwise what
    // went wrong.
    std::function<std::string(const std::string& command)> gameCommand;
    // Asked before gameCommand: a game command that holds the script until the game says so
    // ("ads wait-ready gainExtraLife 60") answers what it sees, again every frame until it is
    // satisfied or its time runs out; any other command answers nothing.
    std::function<std::optional<GameWait>(const std::string& command)> gameWait;
    // Preferred over `swipe` when given: where the dot at (row, column) is and where the finger
    // goes; the runner then plays the finger itself (press, a few moves, release, one per frame),
    // so the board's own pointer handling runs.
    std::function<SwipeGesture(int row, int column, SwipeDirection direction)> swipeGesture;
};

struct ScriptOptions {
    // Relative screenshot paths are taken from here; empty: the working folder.
    std::string outputFolder;
    // The time limit of wait-for and wait-state lines that give none.
    float defaultTimeoutSeconds = 10;
};

// Runs a UI automation script on a front end (headless or the window), one Step per frame:
//
//   wait SECONDS              let SECONDS of frames pass (real time on the window)
//   wait-for PATH [TIMEOUT]   until PATH names one active object (a button must also take taps)
//   wait-hidden PATH [TIMEOUT] until PATH names no active object (an overlay that goes with an
//                             answer from another thread)
//   wait-state STATE [TIMEOUT] until the current state is STATE
//   tap PATH                  press and release at the centre of an active, enabled, interactable
//                             button, like a finger (whatever lies on top there takes the press)
//   tap-while-shown PATH MAX  taps PATH as tap does while it is shown, at most MAX times, looking
//                             again a frame after each release; goes on once it is hidden (or when
//                             it never was shown) or after MAX taps
//   swipe ROW COL DIR         the board's swipe from that dot, DIR up/down/left/right (played as
//                             a finger when the game gives swipeGesture)
//   key escape                the back key
//   expect-state STATE        the current state is STATE
//   expect-hidden PATH        PATH names no active object (a closed panel, a used button)
//   expect-text PATH TEXT     the label shows TEXT (rest of the line, without rich-text tags;
//                             \n is a line break; trailing blanks are not compared)
//   screenshot FILE           the canvas as a PNG
//   type PATH TEXT            types TEXT (rest of the line, \n and \\ escapes) at the end of the
//                             active, interactable text input PATH, as a keyboard would
//   game WORDS...             a command of the game's own (the game's hooks say which); one the
//                             gameWait hook takes waits like wait-for
//
// PATH is a full path from the root or a unique tail among active objects ("btnLoginAsGuest",
// "UILoginPanel/btnLoginAsGuest"). Waits give up after TIMEOUT seconds both of frames and of
// the wall clock, so a headless run that outpaces a real server still waits for its answer.
// The first failure ends the script with "FILE:LINE: what was expected, what was seen", logged
// as a warning, and exitCode() 1.
//
//   auto script = engine::ScriptRunner::FromFile(path, hooks);
//   frontEnd->Run([&] { return script.Step(*frontEnd); });
//   return script.exitCode();
class ScriptRunner {
public:
    ScriptRunner(std::string name, std::string_view source, ScriptHooks hooks, ScriptOptions options = {});
    // A file that cannot be read fails at once, like a malformed line.
    static ScriptRunner FromFile(const std::string& path, ScriptHooks hooks, ScriptOptions options = {});

    // Runs the script's lines up to the next one that needs frames. Call once before every frame;
    // answers false once the script has ended (passed or failed).
    bool Step(FrontEnd& frontEnd);

    bool done() const { return next >= script.commands.size() || failed(); }
    bool failed() const { return !failure.empty(); }
    const std::string& error() const { return failure; }
    // 1 after a failure, and when the program ended (it quit, its window closed) while lines
    // were left; a quit caused by the last line (a closing "key escape") is a normal end.
    int exitCode() const;

private:
    // DoneAfterFrame: the line is over, but what it injected needs a frame before the next line.
    enum class Progress { Done, NeedsFrame, DoneAfterFrame };
    // Runs the command's handler, one per kind.
    Progress Execute(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Wait(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress WaitFor(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress WaitHidden(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress WaitState(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Tap(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress TapWhileShown(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Swipe(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress PressKey(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress ExpectState(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress ExpectText(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress ExpectHidden(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Screenshot(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Type(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress Game(const ScriptCommand& command, FrontEnd& frontEnd);
    std::optional<std::string> State(const ScriptCommand& command);
    // The swipe played as a finger: press on the dot, a few moves, release, one per frame.
    Progress PlaySwipeGesture(const ScriptCommand& command, FrontEnd& frontEnd);
    // The press of a tap at the centre of the command's button (phase 1: its release follows a
    // frame later at tapAt), or the failure when the button does not take taps.
    Progress Press(const ScriptCommand& command, FrontEnd& frontEnd);
    Progress WaitUntil(const ScriptCommand& command, bool satisfied, const std::string& seen);
    Progress WaitUntil(const ScriptCommand& command, float limit, bool satisfied, const std::string& seen);
    bool TimedOut(float limit) const;
    void Fail(const ScriptCommand& command, const std::string& what);
    // The object PATH names among active ones; empty `why` when found.
    Object* Resolve(FrontEnd& frontEnd, const std::string& path, std::string& why) const;
    std::string TapProblem(FrontEnd& frontEnd, const std::string& path, Object*& button) const;
    std::string ShownText(Object& object) const;

    Script script;
    ScriptHooks hooks;
    ScriptOptions options;
    std::string failure;
    std::size_t next = 0;
    // The line in progress: when it started, its step (a tap's press, a swipe's moves) and where.
    bool started = false;
    double startFrameTime = 0;
    std::chrono::steady_clock::time_point startWall;
    int phase = 0;
    int taps = 0;
    Vec2 tapAt;
    SwipeGesture gesture;
};

} // namespace engine
