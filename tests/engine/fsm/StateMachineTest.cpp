/*
 * Runs a StateMachine over a small enum of scenes, with handlers that append their names to one
 * shared list, so that a whole sequence of exits, enters and updates can be compared at once. The
 * fixture binds the recording handlers and a test then replaces those it needs. The cases cover
 * changes asked from inside handlers, requests for the current state, throwing handlers and states
 * without names.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Scene { None, Login, Setup, Home, Tutorial };

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        for (Scene s : {Scene::Login, Scene::Setup, Scene::Home, Scene::Tutorial}) {
            const std::string n = fsm.stateName(s);
            // The name is captured by value because n dies with the loop pass, before the handlers
            // run.
            fsm.Bind(s, {.enter = [this, n] { calls.push_back(n + "_Enter"); },
                         .update = [this, n] { calls.push_back(n + "_Update"); },
                         .exit = [this, n] { calls.push_back(n + "_Exit"); }});
        }
    }
    // The names stand in enumerator order: Setup has the value 2 and its name is at index 2.
    engine::StateMachine<Scene> fsm{Scene::None, {"None", "Login", "Setup", "Home", "Tutorial"}};
    std::vector<std::string> calls;
};

TEST_F(StateMachineTest, AChangeRunsExitThenEnterAndUpdateRunsOnlyTheCurrentState) {
    fsm.Update();
    EXPECT_TRUE(calls.empty()) << "None has no handlers";
    fsm.ChangeState(Scene::Login);
    fsm.Update();
    fsm.ChangeState(Scene::Setup);
    EXPECT_EQ(calls, (std::vector<std::string>{"Login_Enter", "Login_Update", "Login_Exit", "Setup_Enter"}));
    EXPECT_EQ(fsm.currentState(), Scene::Setup);
    EXPECT_EQ(fsm.previousState(), Scene::Login);
    EXPECT_EQ(fsm.currentStateName(), "Setup");
}

TEST_F(StateMachineTest, AChangeAskedInsideAHandlerWaitsForTheHandlerToFinish) {
    fsm.Bind("Home", {.enter =
                          [this] {
                              calls.push_back("Home_Enter begins");
                              fsm.ChangeState(Scene::Tutorial);
                              EXPECT_EQ(fsm.currentState(), Scene::Home);
                              calls.push_back("Home_Enter ends");
                          },
                      .exit = [this] { calls.push_back("Home_Exit"); }});
    // Replaces just the update handler; Tutorial keeps its recording enter and exit.
    fsm.BindUpdate(Scene::Tutorial, [this] { fsm.ChangeState(Scene::Home); });
    fsm.ChangeState(Scene::Home);
    EXPECT_EQ(fsm.currentState(), Scene::Tutorial);
    calls.clear();
    // Tutorial's update asks for Home, so Tutorial exits and Home enters. That enter asks for
    // Tutorial, which waits until the enter has returned; then Home exits and Tutorial enters, all
    // within this one Update.
    fsm.Update();
    EXPECT_EQ(fsm.currentState(), Scene::Tutorial) << "changes asked in update run in the same frame, in turn";
    EXPECT_EQ(calls, (std::vector<std::string>{"Tutorial_Exit", "Home_Enter begins", "Home_Enter ends",
                                               "Home_Exit", "Tutorial_Enter"}));
}

TEST_F(StateMachineTest, SeveralRequestsFromOneHandlerRunInOrderAndTheCurrentStateIsNotReentered) {
    fsm.BindExit(Scene::Login, [this] {
        calls.push_back("Login_Exit");
        fsm.ChangeState(Scene::Home);
        fsm.ChangeState(Scene::Home);
    });
    fsm.ChangeState(Scene::Login);
    calls.clear();
    engine::LogCapture log;
    // Login's exit asks for Home twice while the change to Setup is under way. Setup is still
    // entered first, then the first request moves on to Home, and the second finds Home current
    // and is just logged.
    fsm.ChangeState(Scene::Setup);
    EXPECT_EQ(calls, (std::vector<std::string>{"Login_Exit", "Setup_Enter", "Setup_Exit", "Home_Enter"}));
    EXPECT_TRUE(log.Contains("already in state Home"));
}

TEST_F(StateMachineTest, BindingByAnUnknownNameFailsAndAThrowingHandlerLeavesTheMachineUsable) {
    engine::LogCapture log;
    EXPECT_FALSE(fsm.Bind("Nowhere", {}));
    EXPECT_TRUE(log.Contains("Nowhere"));
    fsm.BindEnter(Scene::Login, [] { throw std::runtime_error("broken screen"); });
    fsm.ChangeState(Scene::Login);
    EXPECT_TRUE(log.Contains("broken screen"));
    EXPECT_EQ(fsm.currentState(), Scene::Login);
    // The throw was logged and Login still became current, so leaving it runs its exit as usual.
    fsm.ChangeState(Scene::Home);
    EXPECT_EQ(calls, (std::vector<std::string>{"Login_Exit", "Home_Enter"}));
}

TEST(StateMachineNames, AStateWithoutANameIsShownByItsNumber) {
    engine::StateMachine<int> fsm(0);
    EXPECT_EQ(fsm.stateName(7), "7");
    fsm.ChangeState(7);
    EXPECT_EQ(fsm.currentState(), 7);
}

} // namespace
