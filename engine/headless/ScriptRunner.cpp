// Sections:
//   - helpers: trimming, quoting, direction names
//   - loading a script and Step
//   - results and failures: exitCode, Fail, TimedOut, WaitUntil
//   - finding objects: Resolve, TapProblem, ShownText
//   - the commands: Execute's table of handlers, one handler per command
//   - gestures: PlaySwipeGesture, Press, TapWhileShown

#include "engine/headless/ScriptRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrontEnd.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {

// Unlike the parser's Trim this also takes line breaks, and it leaves the front alone.
std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Quoted, with line breaks shown as \n, so a message stays on one line.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

const char* DirectionName(SwipeDirection d) {
    switch (d) {
    case SwipeDirection::Up:
        return "up";
    case SwipeDirection::Down:
        return "down";
    case SwipeDirection::Left:
        return "left";
    case SwipeDirection::Right:
        return "right";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

} // namespace

// A malformed script does not throw: the runner is built with no commands and with failure holding
// the parser's message.
ScriptRunner::ScriptRunner(std::string name, std::string_view source, ScriptHooks scriptHooks,
                           ScriptOptions scriptOptions)
    : hooks(std::move(scriptHooks)), options(std::move(scriptOptions)) {
    // Reads the options member, since the parameter has been moved from by now. The name is passed
    // as a copy because the failure branch still needs it.
    ScriptParse parsed = ParseScript(name, source, options.defaultTimeoutSeconds);
    if (parsed.script) {
        script = std::move(*parsed.script);
    } else {
        script.name = std::move(name);
        failure = parsed.error;
        LogWarning("script failed: " + failure);
    }
}

// Answers a runner in either case, so a caller handles an unreadable file the same way as a script
// with a syntax error.
ScriptRunner ScriptRunner::FromFile(const std::string& path, ScriptHooks hooks, ScriptOptions options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An empty source parses as a script without commands, which would look like success;
        // setting failure afterwards marks it as failed.
        ScriptRunner runner(path, "", std::move(hooks), std::move(options));
        runner.failure = path + ": the script cannot be read";
        LogWarning("script failed: " + runner.failure);
        return runner;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ScriptRunner(path, text.str(), std::move(hooks), std::move(options));
}

// Meant to be called once per frame. Lines that finish at once run back to back within one call,
// while a line answering NeedsFrame is executed again from its start on the next call, with phase,
// taps and the start times carrying its progress. True asks for another frame; false means the
// script has ended, by finishing or by failing.
bool ScriptRunner::Step(FrontEnd& frontEnd) {
    while (!done()) {
        const ScriptCommand& command = script.commands[next];
        // Runs once per line, not once per call: resetting the clocks or phase on every frame
        // would keep waits from expiring and gestures from advancing.
        if (!started) {
            started = true;
            startFrameTime = Time::unscaledTime();
            startWall = std::chrono::steady_clock::now();
            phase = 0;
            taps = 0;
            Log(script.name + ":" + std::to_string(command.line) + ": " + command.source);
        }
        Progress progress = Execute(command, frontEnd);
        if (progress == Progress::NeedsFrame)
            return !failed();
        // Handlers answer Done after Fail as well, so failure must be tested before moving on.
        // next then stays at the line that failed.
        if (failed())
            return false;
        started = false;
        ++next;
        // What the line injected takes effect in the coming frame, before the next line looks.
        if (progress == Progress::DoneAfterFrame)
            return true;
    }
    return false;
}

// Zero only when the script ran to its end without failure. A program that quits earlier gets 1
// and a warning naming the pending line, where started tells a line cut short from one that was
// never begun.
int ScriptRunner::exitCode() const {
    if (failed())
        return 1;
    if (done())
        return 0;
    const ScriptCommand& stopped = script.commands[next];
    LogWarning("script failed: " + script.name + ":" + std::to_string(stopped.line) +
               ": the program ended before this line " + (started ? "was done" : "ran"));
    return 1;
}

// Records and logs the failure but does not stop anything itself; the handler must still return,
// and Step ends the script when it sees the failure.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& what) {
    failure = script.name + ":" + std::to_string(command.line) + ": " + command.source + ": " + what;
    LogWarning("script failed: " + failure);
}

// Both clocks must pass the limit. With a limit of 5, a fast headless run at 5 s of frame time but
// 0.2 s of real time goes on waiting for work on other threads, and one slow frame that takes 6 s
// of real time does not use up the limit either.
bool ScriptRunner::TimedOut(float limit) const {
    double frames = Time::unscaledTime() - startFrameTime;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
    if (frames >= limit && wall < limit) {
        // Only the wall clock is left to run out (a headless run ahead of real time): frames
        // still come, for answers from other threads, but without burning a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames >= limit && wall >= limit;
}

// Uses the line's own time limit; the overload below takes one from elsewhere, as game waits need.
ScriptRunner::Progress ScriptRunner::WaitUntil(const ScriptCommand& command, bool satisfied,
                                               const std::string& seen) {
    return WaitUntil(command, command.seconds, satisfied, seen);
}

ScriptRunner::Progress ScriptRunner::WaitUntil(const ScriptCommand& command, float limit, bool satisfied,
                                               const std::string& seen) {
    // Tested before the clock, so a condition that comes true on the very frame the limit expires
    // still passes. A limit of 0 allows exactly one look.
    if (satisfied)
        return Progress::Done;
    if (TimedOut(limit)) {
        Fail(command, "still not so after " + std::to_string(limit) + " s: " + seen);
        // Done here means that the line needs no more frames; Step finds the failure and does not
        // advance.
        return Progress::Done;
    }
    return Progress::NeedsFrame;
}

// Answers an object only when the path settles on a single one. why is written only on failure,
// and WaitFor relies on that by reading an empty why as success.
Object* ScriptRunner::Resolve(FrontEnd& frontEnd, const std::string& path, std::string& why) const {
    World& world = frontEnd.world();
    if (Object* found = world.FindUnique(path))
        return found;
    // The second search is for the message alone: it tells a path that matches nothing from one
    // that matches several.
    std::vector<Object*> all = world.FindAllByPathOrTail(path);
    if (all.empty()) {
        why = "no active object " + Quote(path);
        return nullptr;
    }
    why = Quote(path) + " names " + std::to_string(all.size()) + " active objects:";
    // Lists at most four paths to keep the message short; the count before them is the full one.
    for (std::size_t i = 0; i < all.size() && i < 4; ++i)
        why += " " + all[i]->Path();
    return nullptr;
}

// Empty means the widget can be tapped. target is filled whenever the path resolves, even if a
// problem follows, and is null otherwise. The checks run from the outside in, so the message names
// the first obstacle: object, button, enabled, interactable.
std::string ScriptRunner::TapProblem(FrontEnd& frontEnd, const std::string& path, Object*& target) const {
    std::string why;
    target = Resolve(frontEnd, path, why);
    if (!target)
        return why;
    auto* button = target->GetComponent<Button>();
    if (!button)
        return target->Path() + " is not a button";
    if (!button->enabled())
        return target->Path() + " is a disabled button";
    if (!button->interactable)
        return target->Path() + " is not interactable";
    return {};
}

// The object's own components come before its children, so a text input is read through its
// displayText and not through some label below it. With none of the three the text is empty.
std::string ScriptRunner::ShownText(Object& object) const {
    if (auto* label = object.GetComponent<Label>())
        return label->plainText();
    if (auto* input = object.GetComponent<TextInput>())
        return input->displayText();
    // A button or a row: the first label under it that is shown.
    if (auto* label = object.GetComponentInChildren<Label>())
        return label->plainText();
    return {};
}

// The handler of each command kind; the parser (Script.cpp) holds each one's name and syntax.
ScriptRunner::Progress ScriptRunner::Execute(const ScriptCommand& command, FrontEnd& frontEnd) {
    using Kind = ScriptCommand::Kind;
    using Handler = Progress (ScriptRunner::*)(const ScriptCommand&, FrontEnd&);
    // Pairs each kind with a member function of one common signature, which is why some handlers
    // take a front end they leave unnamed.
    static constexpr std::pair<Kind, Handler> HANDLERS[] = {
        {Kind::Wait, &ScriptRunner::Wait},
        {Kind::WaitFor, &ScriptRunner::WaitFor},
        {Kind::WaitHidden, &ScriptRunner::WaitHidden},
        {Kind::WaitState, &ScriptRunner::WaitState},
        {Kind::Tap, &ScriptRunner::Tap},
        {Kind::TapWhileShown, &ScriptRunner::TapWhileShown},
        {Kind::Swipe, &ScriptRunner::Swipe},
        {Kind::Key, &ScriptRunner::PressKey},
        {Kind::ExpectState, &ScriptRunner::ExpectState},
        {Kind::ExpectText, &ScriptRunner::ExpectText},
        {Kind::ExpectHidden, &ScriptRunner::ExpectHidden},
        {Kind::Screenshot, &ScriptRunner::Screenshot},
        {Kind::Type, &ScriptRunner::Type},
        {Kind::Game, &ScriptRunner::Game},
    };
    for (const auto& [kind, handler] : HANDLERS) {
        if (kind == command.kind)
            return (this->*handler)(command, frontEnd);
    }
    // A kind without a row above would pass as done without doing anything, so the table must keep
    // up with the enum.
    return Progress::Done;
}

// Measures frame time only, unlike the time limits: in a headless run ahead of real time "wait 2"
// is over as soon as the frames add up to 2 seconds. "wait 0" passes at once.
ScriptRunner::Progress ScriptRunner::Wait(const ScriptCommand& command, FrontEnd&) {
    return Time::unscaledTime() - startFrameTime >= command.seconds ? Progress::Done : Progress::NeedsFrame;
}

// For a button, being present is not enough: it must also be enabled and interactable, so that a
// tap on the next line does not fail on a button that is still locked. Other objects only have to
// be found.
ScriptRunner::Progress ScriptRunner::WaitFor(const ScriptCommand& command, FrontEnd& frontEnd) {
    std::string why;
    Object* target = Resolve(frontEnd, command.target, why);
    // TapProblem resolves the path again and its answer replaces why, which stays empty only if
    // the button can be tapped.
    if (target && target->GetComponent<Button>())
        why = TapProblem(frontEnd, command.target, target);
    return WaitUntil(command, why.empty(), why);
}

// Hidden means that no active object matches, so a path with several matches waits until the last
// of them is gone.
ScriptRunner::Progress ScriptRunner::WaitHidden(const ScriptCommand& command, FrontEnd& frontEnd) {
    std::vector<Object*> shown = frontEnd.world().FindAllByPathOrTail(command.target);
    return WaitUntil(command, shown.empty(), shown.empty() ? std::string() : shown[0]->Path() + " is active");
}

// The current state's name, or empty with the line failed when the program gives none.
std::optional<std::string> ScriptRunner::State(const ScriptCommand& command) {
    if (!hooks.currentState) {
        Fail(command, "this program gives the script no state to look at");
        return std::nullopt;
    }
    return hooks.currentState();
}

ScriptRunner::Progress ScriptRunner::WaitState(const ScriptCommand& command, FrontEnd&) {
    // Asked anew on each frame, because Step executes the waiting line again.
    std::optional<std::string> state = State(command);
    if (!state)
        return Progress::Done;
    return WaitUntil(command, *state == command.target, "the state is " + *state);
}

// Looks once and passes or fails on the spot, where WaitState gives the state time to arrive. If
// State has already failed the line, its message is kept.
ScriptRunner::Progress ScriptRunner::ExpectState(const ScriptCommand& command, FrontEnd&) {
    std::optional<std::string> state = State(command);
    if (state && *state != command.target)
        Fail(command, "expected the state " + command.target + ", the state is " + *state);
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Tap(const ScriptCommand& command, FrontEnd& frontEnd) {
    // Second frame of the tap. The release goes to the point stored by Press, even if the widget
    // has moved or vanished since, so the press and the release share one position.
    if (phase == 1) {
        frontEnd.InjectPointerUp(tapAt);
        return Progress::DoneAfterFrame;
    }
    return Press(command, frontEnd);
}

ScriptRunner::Progress ScriptRunner::Swipe(const ScriptCommand& command, FrontEnd& frontEnd) {
    // A program that supplies both hooks gets the pointer gesture; the direct swipe hook is the
    // fallback and finishes within the same frame.
    if (hooks.swipeGesture)
        return PlaySwipeGesture(command, frontEnd);
    if (!hooks.swipe) {
        Fail(command, "this program gives the script no board to swipe on");
        return Progress::Done;
    }
    std::string problem = hooks.swipe(command.row, command.column, command.direction);
    if (!problem.empty())
        Fail(command,
             "the swipe " + std::string(DirectionName(command.direction)) + " was not taken: " + problem);
    return Progress::Done;
}

// The parser accepts no key but escape, so the command is not looked at.
ScriptRunner::Progress ScriptRunner::PressKey(const ScriptCommand&, FrontEnd& frontEnd) {
    frontEnd.InjectKey(Key::Escape);
    return Progress::DoneAfterFrame;
}

// Puts the text straight into the input without injecting key events, so the input needs no
// earlier tap from the script. The coming frame is awaited before the next line looks at the
// result.
ScriptRunner::Progress ScriptRunner::Type(const ScriptCommand& command, FrontEnd& frontEnd) {
    std::string why;
    Object* target = Resolve(frontEnd, command.target, why);
    auto* input = target ? target->GetComponent<TextInput>() : nullptr;
    if (!target)
        Fail(command, why);
    else if (!input)
        Fail(command, target->Path() + " is not a text input");
    else if (!input->IsInteractable())
        Fail(command, target->Path() + " does not take typing");
    else
        input->Insert(command.text);
    // One exit for all four branches: a failed line asks for no further frame.
    return failed() ? Progress::Done : Progress::DoneAfterFrame;
}

ScriptRunner::Progress ScriptRunner::Game(const ScriptCommand& command, FrontEnd&) {
    // Required even for a line that gameWait would answer.
    if (!hooks.gameCommand) {
        Fail(command, "this program takes no game commands");
        return Progress::Done;
    }
    // A text that gameWait recognises is a condition and not an action: the hook is asked again
    // every frame until it is satisfied or its own timeoutSeconds runs out. No value means an
    // ordinary command, which is sent once.
    if (std::optional<GameWait> wait = hooks.gameWait ? hooks.gameWait(command.text) : std::nullopt) {
        if (!wait->error.empty()) {
            Fail(command, wait->error);
            return Progress::Done;
        }
        return WaitUntil(command, wait->timeoutSeconds, wait->satisfied, wait->seen);
    }
    std::string problem = hooks.gameCommand(command.text);
    if (!problem.empty())
        Fail(command, problem);
    return Progress::Done;
}

// Checks the present moment only; WaitHidden is the variant that allows time.
ScriptRunner::Progress ScriptRunner::ExpectHidden(const ScriptCommand& command, FrontEnd& frontEnd) {
    std::vector<Object*> shown = frontEnd.world().FindAllByPathOrTail(command.target);
    if (!shown.empty())
        Fail(command,
             "expected no active object " + Quote(command.target) + ", " + shown[0]->Path() + " is active");
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::ExpectText(const ScriptCommand& command, FrontEnd& frontEnd) {
    std::string why;
    Object* target = Resolve(frontEnd, command.target, why);
    if (!target) {
        Fail(command, why);
        return Progress::Done;
    }
    // Trailing blanks and line breaks are cut on both sides, so a label showing "Score \n" meets
    // an expected "Score". Blanks at the front still count.
    std::string shown = TrimEnd(ShownText(*target));
    if (shown != TrimEnd(command.text))
        Fail(command,
             "expected " + Quote(TrimEnd(command.text)) + ", " + target->Path() + " shows " + Quote(shown));
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Screenshot(const ScriptCommand& command, FrontEnd& frontEnd) {
    // With the output folder "out", "menu/a.png" is written to "out/menu/a.png"; an absolute path
    // is used as it stands.
    std::filesystem::path file(command.target);
    if (file.is_relative() && !options.outputFolder.empty())
        file = std::filesystem::path(options.outputFolder) / file;
    // Takes the error instead of letting create_directories throw. It is not examined, as a folder
    // that could not be made shows up when the picture cannot be written.
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (!frontEnd.Screenshot(file.string()))
        Fail(command, "the screenshot " + file.string() + " could not be written");
    return Progress::Done;
}

// Press on the dot, move there in SWIPE_MOVES steps, release: one frame each.
ScriptRunner::Progress ScriptRunner::PlaySwipeGesture(const ScriptCommand& command, FrontEnd& frontEnd) {
    constexpr int SWIPE_MOVES = 3;
    if (phase == 0) {
        // Asked once, in the first frame, and kept in gesture, so the later frames follow the same
        // path even if the board changes meanwhile.
        gesture = hooks.swipeGesture(command.row, command.column, command.direction);
        if (!gesture.error.empty()) {
            Fail(command, "the swipe " + std::string(DirectionName(command.direction)) +
                              " was not taken: " + gesture.error);
            return Progress::Done;
        }
        frontEnd.InjectPointerDown(gesture.from);
    } else if (phase <= SWIPE_MOVES) {
        // Gives 1/3, 2/3 and 1 for phases 1 to 3: a swipe from x 0 to x 90 moves to 30, 60 and 90.
        // The last move already reaches the end, and phase 4 releases there. The cast keeps the
        // division from being done in whole numbers.
        float t = float(phase) / SWIPE_MOVES;
        frontEnd.InjectPointerMove(gesture.from + (gesture.to - gesture.from) * t);
    } else {
        frontEnd.InjectPointerUp(gesture.to);
        return Progress::DoneAfterFrame;
    }
    // Reached after the press and after each move, but not after the release, which ends the line.
    ++phase;
    return Progress::NeedsFrame;
}

// First half of a tap, shared by Tap and TapWhileShown. It leaves the point in tapAt and phase at
// 1, which is how both know that the release is due on the next frame.
ScriptRunner::Progress ScriptRunner::Press(const ScriptCommand& command, FrontEnd& frontEnd) {
    Object* found = nullptr;
    std::string problem = TapProblem(frontEnd, command.target, found);
    if (!problem.empty()) {
        Fail(command, problem);
        return Progress::Done;
    }
    Object& target = *found;
    // Lays the canvas out first, so that the rectangle read next reflects changes made since the
    // last layout.
    Canvas::Layout(frontEnd.world().root());
    Rect r = Canvas::WorldRect(target);
    tapAt = {r.x, r.y};
    // Like a finger: the press goes to whatever is on top there, and the script says so.
    Selectable* taker = EventSystem::PressTargetAt(frontEnd.world().root(), tapAt);
    // A covered widget brings a warning and not a failure: the press is still injected and reaches
    // whatever lies on top, as it would for a player.
    if (!taker || taker->object() != &target) {
        std::string other = taker && taker->object() ? taker->object()->Path() : std::string("nothing");
        LogWarning(script.name + ":" + std::to_string(command.line) + ": the tap at the centre of " +
                   target.Path() + " goes to " + other + ", which lies over it");
    }
    frontEnd.InjectPointerDown(tapAt);
    phase = 1;
    return Progress::NeedsFrame;
}

// Press, release, one more frame, look again: the frame after the release lets what the tap
// started (a state change, a routine's first step) settle before the widget is looked for.
ScriptRunner::Progress ScriptRunner::TapWhileShown(const ScriptCommand& command, FrontEnd& frontEnd) {
    if (phase == 1) {
        frontEnd.InjectPointerUp(tapAt);
        ++taps;
        phase = 2;
        return Progress::NeedsFrame;
    }
    if (phase == 2) {
        phase = 0;
        return Progress::NeedsFrame;
    }
    // Shown means one active object answers to the path; a path that names several is a mistake
    // of the script, as it is for tap.
    if (frontEnd.world().FindAllByPathOrTail(command.target).empty())
        return Progress::Done;
    // Running out of taps only warns, and the script goes on. The test comes after the look, so a
    // widget that vanishes with the last permitted tap ends the line without a warning.
    if (taps >= command.count) {
        LogWarning(script.name + ":" + std::to_string(command.line) + ": " + command.target +
                   " is still shown after " + std::to_string(taps) + " taps");
        return Progress::Done;
    }
    return Press(command, frontEnd);
}

} // namespace engine
