/*
 * Plays short scripts against a small counter screen and checks what they did to it and how they
 * ended. The fixture builds the screen and the hooks that stand for the game; Run then makes a
 * ScriptRunner and calls its Step before each headless frame until the script ends or the program
 * quits. Scripts act on the screen as a player would, through taps, keys and typing, so the
 * screen's state, the click count and the runner's error are the evidence. Tests may change the
 * hooks or the screen before they call Run, and later Runs in a test continue from the screen the
 * earlier ones left.
 */
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/HeadlessFrontEnd.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Vec2;

// A counter screen: btnPlus counts up, btnStart switches the state to "Game" half a second later,
// Escape goes back "Home"; two rows share the name lblRow; btnOff is disabled, btnGrey greyed.
class CounterScreen : public engine::ComponentBase<CounterScreen> {
public:
    // The script's state lines read this through the currentState hook.
    std::string state = "Home";
    int count = 0;
    // Filled in by the fixture's SetUp; the click listener of btnPlus writes through it, so it
    // must be set before the first tap.
    engine::Label* lblCount = nullptr;

    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape))
            state = "Home";
    }
    // Runs across frames: the state stays as it was until half a second of frames has passed,
    // which gives wait-state something to wait for.
    engine::Routine StartGameSoon() {
        co_await engine::WaitForSeconds(0.5f);
        state = "Game";
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object* panel = world.CreateObject("UIHomePanel");
        engine::EnsureRect(panel)->fillParent = true;
        screen = panel->AddComponent<CounterScreen>();
        plus = AddButton(panel, "btnPlus", {0, 400});
        // Added before any listener of a test, so those that tests add later already see the new
        // count. The hiding in the tap-while-shown cases depends on that order.
        plus->onClick.AddListener([this] {
            ++screen->count;
            // The markup is there on purpose: expect-text compares the text without its tags, so 2
            // matches <b>2</b>.
            screen->lblCount->SetText("<b>" + std::to_string(screen->count) + "</b>");
        });
        AddButton(panel, "btnStart", {0, 200})->onClick.AddListener([this] {
            screen->StartRoutine(screen->StartGameSoon());
        });
        AddButton(panel, "btnOff", {0, 0})->SetEnabled(false);
        // Greyed is not the same as disabled: btnOff is refused as a disabled button, this one as
        // not interactable, and the failing cases check both wordings.
        AddButton(panel, "btnGrey", {0, -200})->interactable = false;
        engine::Object* label = panel->CreateChild("lblCount");
        engine::SetSize(label, {400, 100});
        engine::SetPosition(label, {0, 700});
        screen->lblCount = label->AddComponent<engine::Label>("0");
        // The path lblRow alone matches both rows and is refused as ambiguous.
        for (const char* row : {"RowA", "RowB"}) {
            engine::Object* o = panel->CreateChild(row)->CreateChild("lblRow");
            engine::SetSize(o, {100, 50});
            o->AddComponent<engine::Label>(row);
        }
        hooks.currentState = [this] { return screen->state; };
        // An empty answer means the swipe was taken, other text is the reason it was not. Rows
        // from 8 up are refused, and a refused swipe is still recorded, since the note is made
        // before the check.
        hooks.swipe = [this](int row, int column, engine::SwipeDirection d) {
            swipes += std::to_string(row) + "," + std::to_string(column) + "," + std::to_string(int(d)) + ";";
            return row < 8 ? std::string{} : std::string("no dot there");
        };
        // Follows the same rule as the swipe hook: empty for done, text for the reason it was
        // refused.
        hooks.gameCommand = [](const std::string& command) {
            return command == "backend stop" ? std::string{} : std::string("no such thing");
        };
    }

    engine::Button* AddButton(engine::Object* parent, const char* name, Vec2 at) {
        engine::Object* o = parent->CreateChild(name);
        engine::SetSize(o, {300, 120});
        engine::SetPosition(o, at);
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }

    // Plays a whole script on the fixture's world and returns the finished runner, so the caller
    // can ask for its error and exit code. The default limit is 0.2 s to let waits that cannot
    // succeed fail soon; a line that needs longer must carry its own limit.
    engine::ScriptRunner Run(const std::string& source) {
        engine::ScriptOptions options;
        options.outputFolder = outputs.path.string();
        options.defaultTimeoutSeconds = 0.2f;
        engine::ScriptRunner script("counter.script", source, hooks, options);
        // Step is asked before each frame and its false answer ends the loop. What a line sets
        // going, such as a tap, is therefore carried out by the frames in between.
        long frames = frontEnd.Run([&] { return script.Step(frontEnd); });
        EXPECT_LT(frames, 10000);
        return script;
    }

    support::TempFolder outputs{"halvane-script-test"};
    // Declared ahead of frontEnd, which is built on it and is destroyed before it.
    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    engine::ScriptHooks hooks;
    CounterScreen* screen = nullptr;
    engine::Button* plus = nullptr;
    std::string swipes;
};

TEST_F(ScriptRunnerTest, APassingScriptRunsEveryLineAndExitsZero) {
    // Two taps bring the label to 2, and the blank line between them is skipped. The expect-text
    // without a text passes because btnPlus shows none. The wait for Game gives its own limit of 2
    // s, as the routine needs 0.5 s and the default of 0.2 s would run out first.
    engine::ScriptRunner script = Run(R"(# counts to two, starts the game and comes back
wait-for UIHomePanel/btnPlus
tap btnPlus

tap UIHomePanel/btnPlus
expect-text lblCount 2
expect-text btnPlus
expect-state Home
tap btnStart
wait-state Game 2
expect-state Game
key escape
expect-state Home
swipe 3 4 right
wait 0.25
screenshot shots/home.png
)");
    EXPECT_FALSE(script.failed()) << script.error();
    EXPECT_EQ(script.exitCode(), 0);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(screen->count, 2);
    // Row, column and direction as the hook wrote them; right has the value 3 in the enum.
    EXPECT_EQ(swipes, "3,4,3;");
    // The path is taken relative to the output folder, and the shots folder in it was made along
    // the way.
    EXPECT_TRUE(std::filesystem::exists(outputs.path / "shots" / "home.png"));
}

struct FailingCase {
    const char* name;
    const char* source;
    const char* message; // a part of the error
    int countAfter;      // btnPlus clicks by then
};

// Takes the whole counter screen from the fixture and adds the parameter through the interface
// class, because a second Test base would clash with the first.
class ScriptRunnerFails : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(ScriptRunnerFails, AtTheFirstFailedLineNamingItAndWhatItSaw) {
    engine::LogCapture log;
    engine::ScriptRunner script = Run(GetParam().source);
    EXPECT_TRUE(script.failed());
    EXPECT_EQ(script.exitCode(), 1);
    EXPECT_NE(script.error().find(GetParam().message), std::string::npos) << script.error();
    EXPECT_TRUE(log.Contains(GetParam().message));
    // The count tells how far the script got: lines after the failed one must not have clicked.
    EXPECT_EQ(screen->count, GetParam().countAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerFails,
    ::testing::Values(
        FailingCase{
            "WrongText", "tap btnPlus\nexpect-text lblCount 2\ntap btnPlus\n",
            "counter.script:2: expect-text lblCount 2: expected \"2\", UIHomePanel/lblCount shows \"1\"", 1},
        FailingCase{"WrongState", "# comment\n\nexpect-state Game\n",
                    "counter.script:3: expect-state Game: expected the state Game, the state is Home", 0},
        FailingCase{"DisabledButton", "tap btnOff",
                    "counter.script:1: tap btnOff: UIHomePanel/btnOff is a disabled button", 0},
        FailingCase{"GreyedButton", "tap btnPlus\ntap btnGrey",
                    ":2: tap btnGrey: UIHomePanel/btnGrey is not interactable", 1},
        FailingCase{"NoSuchObject", "tap btnNone", ":1: tap btnNone: no active object \"btnNone\"", 0},
        FailingCase{"Ambiguous", "expect-text lblRow RowA", "\"lblRow\" names 2 active objects", 0},
        FailingCase{"NotAButton", "tap lblCount", "UIHomePanel/lblCount is not a button", 0},
        FailingCase{"WaitForTimesOut", "wait-for btnNone 0.1", ":1: wait-for btnNone 0.1: still not so after",
                    0},
        FailingCase{"WaitForButtonThatNeverTakesTaps", "wait-for btnGrey", "btnGrey is not interactable", 0},
        FailingCase{"WaitStateTimesOut", "wait-state Game", "the state is Home", 0},
        FailingCase{"BoardRefusesSwipe", "swipe 9 0 up",
                    ":1: swipe 9 0 up: the swipe up was not taken: no dot there", 0},
        // A malformed line fails before anything runs.
        FailingCase{"BadLineFailsFirst", "tap btnPlus\nwait soon\n",
                    "counter.script:2: wait takes one number", 0},
        FailingCase{"UnknownCommand", "tap btnPlus\n\nclick btnPlus",
                    "counter.script:3: unknown command 'click'", 0},
        FailingCase{"BadSwipe", "swipe 1 2 sideways", "swipe takes a row, a column and up", 0},
        FailingCase{"OtherKey", "key enter", "the only key is escape", 0},
        FailingCase{"TypeIntoALabel", "type lblCount 12", "UIHomePanel/lblCount is not a text input", 0},
        FailingCase{"TypeWithoutText", "type lblCount", "type takes the input's path and the text", 0},
        FailingCase{"GameRefusesCommand", "game backend explode", ":1: game backend explode: no such thing",
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, TypeFillsATextInputAndGameLinesReachTheGamesHook) {
    engine::Object* field = world.root().Find("UIHomePanel")->CreateChild("inputPassword");
    engine::SetSize(field, {600, 100});
    auto* input = field->AddComponent<engine::TextInput>();
    // Makes the field show stars in place of its text, which the expect-text line below relies on.
    input->password = true;
    std::vector<std::string> gameCommands;
    hooks.gameCommand = [&](const std::string& command) {
        gameCommands.push_back(command);
        return std::string();
    };
    // The second type line adds to the first: 8 characters and then 1 make the nine stars
    // expected. The backslash before x is kept as typed, since that pair is no line break.
    engine::ScriptRunner script = Run("type inputPassword s3cret\\x\ntype inputPassword !\n"
                                      "expect-text inputPassword *********\ngame backend   stop\n");
    EXPECT_FALSE(script.failed()) << script.error();
    EXPECT_EQ(input->text(), "s3cret\\x!");
    // The three spaces in the script line arrive as one.
    EXPECT_EQ(gameCommands, (std::vector<std::string>{"backend stop"}));

    // The runner respects the greyed state of an input just as it does for buttons.
    input->interactable = false;
    engine::ScriptRunner refused = Run("type inputPassword more\n");
    EXPECT_TRUE(refused.failed());
    EXPECT_NE(refused.error().find("does not take typing"), std::string::npos) << refused.error();
    // With the hook empty a game line fails with a message of its own.
    hooks.gameCommand = nullptr;
    EXPECT_NE(Run("game backend stop\n").error().find("takes no game commands"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ATapIsAFingerSoAModalOverTheButtonTakesIt) {
    // Created after the panel, so it lies on top, and its full-screen image takes the pointer
    // although it has no button.
    engine::Object* modal = world.CreateObject("Modal");
    engine::EnsureRect(modal)->fillParent = true;
    modal->AddComponent<engine::Image>(engine::Color::Rgb(0, 0x80));
    engine::LogCapture log;
    // The covered tap is not a failure in itself: the runner logs what lies over the button and
    // goes on, so the next line can confirm that the label still shows 0.
    engine::ScriptRunner script = Run("tap btnPlus\nexpect-text lblCount 0\n");
    EXPECT_FALSE(script.failed()) << script.error();
    EXPECT_EQ(screen->count, 0);
    EXPECT_TRUE(log.Contains("goes to nothing, which lies over it") || log.Contains("which lies over it"));
}

TEST_F(ScriptRunnerTest, ExpectTextComparesWhatThePlayerReadsWithLineBreaks) {
    screen->lblCount->SetText("<b>Error</b>\n<color=#ff0000>Invalid email</color>\n");
    // The tags and the line break at the end of the label are left out of the comparison. The
    // script itself holds a backslash and an n between the two lines, which the parser turns into
    // a real break.
    engine::ScriptRunner script = Run("expect-text lblCount Error\\nInvalid email\n");
    EXPECT_FALSE(script.failed()) << script.error();
}

TEST_F(ScriptRunnerTest, TheProgramQuittingWithLinesLeftFailsButAQuitOnTheLastLineEndsIt) {
    plus->onClick.AddListener([] { engine::Application::Quit(); });
    engine::LogCapture log;
    engine::ScriptRunner early = Run("tap btnPlus\nexpect-text lblCount 1\n");
    EXPECT_EQ(early.exitCode(), 1);
    EXPECT_TRUE(log.Contains("counter.script:2: the program ended before this line ran"));

    // The quit request outlives the first script; without the reset the second one would find the
    // program already ending.
    engine::Application::Reset();
    engine::ScriptRunner last = Run("expect-state Home\ntap btnPlus\n");
    EXPECT_EQ(last.exitCode(), 0) << last.error();
}

// Notes the finger as a board would see it.
class FingerLog : public engine::ComponentBase<FingerLog> {
public:
    std::vector<std::string> seen;
    // Writes at most one entry a frame. Down and up are tested before held, so a frame in which
    // the finger lands is noted as down.
    void Update() override {
        auto at = [](Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
        if (engine::Input::pointerDownThisFrame())
            seen.push_back("down " + at(engine::Input::pointerDownPosition()));
        else if (engine::Input::pointerUpThisFrame())
            seen.push_back("up " + at(engine::Input::pointerUpPosition()));
        else if (engine::Input::pointerHeld())
            seen.push_back("held " + at(engine::Input::pointerPosition()));
    }
};

TEST_F(ScriptRunnerTest, ASwipeGestureIsPlayedAsAFingerFromTheDotToItsNeighbour) {
    auto* finger = world.CreateObject("Board")->AddComponent<FingerLog>();
    hooks.swipeGesture = [](int row, int column, engine::SwipeDirection d) {
        engine::SwipeGesture g;
        // A gesture with an error set is refused, and the error becomes the reason in the script's
        // message.
        if (row > 7) {
            g.error = "no dot at row " + std::to_string(row);
            return g;
        }
        // Dots stand 100 units apart here, so row 3, column 4 is the point (400, 300).
        g.from = {float(column * 100), float(row * 100)};
        g.to = g.from + Vec2{d == engine::SwipeDirection::Right ? 90.0f : -90.0f, 0};
        return g;
    };
    engine::ScriptRunner script = Run("swipe 3 4 right\nswipe 9 0 left\n");
    EXPECT_NE(script.error().find(":2: swipe 9 0 left: the swipe left was not taken: no dot at row 9"),
              std::string::npos)
        << script.error();
    // The finger lands on 400, moves the 90 units in three steps of 30 and lifts at 490, one entry
    // per frame. The refused second swipe leaves no trace, because no finger was put down for it.
    EXPECT_EQ(finger->seen, (std::vector<std::string>{"down 400,300", "held 430,300", "held 460,300",
                                                      "held 490,300", "up 490,300"}));
    EXPECT_TRUE(swipes.empty()); // the plain hook is not used when the gesture is given
}

// btnPlus hides itself after `hideAfter` clicks, as a tutorial's skip button goes with its last page.
struct TapWhileShownCase {
    const char* name;
    const char* source;
    int hideAfter; // 0: btnPlus never hides
    // How often btnPlus must have been clicked by the end, which is also the number of taps played
    // on it.
    int countAfter;
    const char* error; // a part of it; empty when the script passes
};

class ScriptRunnerTapWhileShown : public ScriptRunnerTest,
                                  public ::testing::WithParamInterface<TapWhileShownCase> {};

TEST_P(ScriptRunnerTapWhileShown, TapsUntilTheWidgetGoesOrTheMostTapsAreSpent) {
    const TapWhileShownCase& c = GetParam();
    if (c.hideAfter > 0) {
        // Runs after the fixture's own listener, so the count already includes this click: with
        // hideAfter 3 the button goes during the third tap and no fourth follows.
        plus->onClick.AddListener([this, c] {
            if (screen->count >= c.hideAfter)
                plus->object()->SetActive(false);
        });
    }
    engine::ScriptRunner script = Run(c.source);
    // An empty string starts with its end mark, so this picks the cases that should pass.
    if (*c.error == 0)
        EXPECT_FALSE(script.failed()) << script.error();
    else
        EXPECT_NE(script.error().find(c.error), std::string::npos) << script.error();
    EXPECT_EQ(screen->count, c.countAfter);
}

// Using up the taps is no failure, nor is a widget that is not there at all; the script just goes
// on with the next line. A widget that is shown but refuses taps does fail, and so does a path
// that fits two objects. The last two cases fail while parsing, before a tap is played.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerTapWhileShown,
    ::testing::Values(
        TapWhileShownCase{"HiddenAfterThree", "tap-while-shown btnPlus 20\nexpect-text lblCount 3\n", 3, 3,
                          ""},
        TapWhileShownCase{"HiddenAfterTheFirst", "tap-while-shown btnPlus 20\n", 1, 1, ""},
        TapWhileShownCase{"MostTapsSpentGoesOn", "tap-while-shown btnPlus 4\nexpect-text lblCount 4\n", 0, 4,
                          ""},
        TapWhileShownCase{"NeverShownGoesOn", "tap-while-shown btnNone 20\nexpect-state Home\n", 0, 0, ""},
        TapWhileShownCase{"ShownButNotTakingTaps", "tap-while-shown btnGrey 3\n", 0, 0,
                          ":1: tap-while-shown btnGrey 3: UIHomePanel/btnGrey is not interactable"},
        TapWhileShownCase{"AmbiguousPath", "tap-while-shown lblRow 3\n", 0, 0,
                          "\"lblRow\" names 2 active objects"},
        TapWhileShownCase{"NoMost", "tap-while-shown btnPlus\n", 0, 0,
                          ":1: tap-while-shown takes the widget's"},
        TapWhileShownCase{"ZeroMost", "tap-while-shown btnPlus 0\n", 0, 0, "1 or more"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, AnUnreadableFileFailsAtOnce) {
    // The runner comes back already failed, so the caller needs no separate check: the first Step
    // returns false and the error names the path.
    engine::ScriptRunner script = engine::ScriptRunner::FromFile("/nonexistent/x.script", hooks);
    EXPECT_TRUE(script.failed());
    EXPECT_FALSE(script.Step(frontEnd));
    EXPECT_NE(script.error().find("/nonexistent/x.script"), std::string::npos);
}

TEST_F(ScriptRunnerTest, StateLinesNeedTheGamesHook) {
    // Without the hook there is no state to compare, so the line fails and says so, even though
    // the screen itself is at Home.
    hooks.currentState = nullptr;
    engine::ScriptRunner script = Run("expect-state Home");
    EXPECT_NE(script.error().find("no state"), std::string::npos) << script.error();
}

} // namespace
