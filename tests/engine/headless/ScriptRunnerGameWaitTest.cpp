// The runner's lines that hold the script for the game (`game ...` taken by the gameWait hook)
// and the ones that look for what is gone (`expect-hidden`, `wait-hidden`).
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/headless/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The game's side: "ready after N" is satisfied at the Nth question, "never" never is,
// "broken" is malformed, anything else is not a waiting command.
std::optional<engine::GameWait> FakeWait(const std::string& command, int& asked) {
    engine::GameWait wait;
    wait.timeoutSeconds = 0.05f;
    wait.seen = "the ad is still loading";
    if (command.rfind("ready after ", 0) == 0) {
        wait.satisfied = ++asked >= std::stoi(command.substr(12));
        return wait;
    }
    if (command == "never") {
        ++asked;
        return wait;
    }
    if (command == "broken") {
        wait.error = "no ad unit named 'broken'";
        return wait;
    }
    return std::nullopt;
}

struct WaitCase {
    const char* name;
    const char* source;
    const char* error;                    // a part of it; empty when the script passes
    int askedAtLeast;                     // how often the game was asked
    std::vector<std::string> commandsRun; // what reached gameCommand
};

class ScriptRunnerGameWait : public ::testing::TestWithParam<WaitCase> {
protected:
    void SetUp() override {
        engine::Object* panel = world.CreateObject("UIGamePanel");
        engine::EnsureRect(panel)->fillParent = true;
        panel->CreateChild("btnClaimRewardAd")->SetActive(false);
        panel->CreateChild("rewardItemBonus");
        hooks.gameWait = [this](const std::string& command) { return FakeWait(command, asked); };
        hooks.gameCommand = [this](const std::string& command) {
            commandsRun.push_back(command);
            return std::string();
        };
    }

    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    engine::ScriptHooks hooks;
    int asked = 0;
    std::vector<std::string> commandsRun;
};

TEST_P(ScriptRunnerGameWait, HoldsTheScriptUntilTheGameSaysSoOrFailsNamingWhatItSaw) {
    const WaitCase& c = GetParam();
    engine::ScriptRunner script("ads.script", c.source, hooks);
    long frames = frontEnd.Run([&] { return script.Step(frontEnd); });
    EXPECT_LT(frames, 100000);
    if (*c.error == 0) {
        EXPECT_FALSE(script.failed()) << script.error();
        EXPECT_EQ(script.exitCode(), 0);
    } else {
        EXPECT_NE(script.error().find(c.error), std::string::npos) << script.error();
    }
    EXPECT_GE(asked, c.askedAtLeast);
    EXPECT_EQ(commandsRun, c.commandsRun);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerGameWait,
    ::testing::Values(
        WaitCase{"SatisfiedAtOnce", "game ready after 1\ngame backend stop\n", "", 1, {"backend stop"}},
        // Asked once per frame: the next line runs only after the fourth answer.
        WaitCase{"SatisfiedLater", "game ready after 4\ngame backend stop\n", "", 4, {"backend stop"}},
        WaitCase{"NeverSatisfied",
                 "game never\ngame backend stop\n",
                 "ads.script:1: game never: still not so after 0.050000 s: the ad is still loading",
                 2,
                 {}},
        WaitCase{"MalformedFailsAtOnce",
                 "game broken\ngame backend stop\n",
                 "ads.script:1: game broken: no ad unit named 'broken'",
                 0,
                 {}},
        WaitCase{"OtherCommandsGoToTheGame", "game backend start\n", "", 0, {"backend start"}},
        WaitCase{"HiddenWidget", "expect-hidden btnClaimRewardAd\nexpect-hidden btnNothing\n", "", 0, {}},
        WaitCase{
            "ShownWidget",
            "expect-hidden rewardItemBonus\n",
            "ads.script:1: expect-hidden rewardItemBonus: expected no active object \"rewardItemBonus\", "
            "UIGamePanel/rewardItemBonus is active",
            0,
            {}},
        WaitCase{"HiddenNeedsAPath", "expect-hidden\n", "missing its argument", 0, {}},
        WaitCase{"WaitForGoneWidget",
                 "wait-hidden btnClaimRewardAd 0.05\ngame backend stop\n",
                 "",
                 0,
                 {"backend stop"}},
        WaitCase{"WaitForAWidgetThatStays",
                 "wait-hidden rewardItemBonus 0.05\ngame backend stop\n",
                 "ads.script:1: wait-hidden rewardItemBonus 0.05: still not so after 0.050000 s: "
                 "UIGamePanel/rewardItemBonus is active",
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
