/*
 * Checks what the back key does in each state, first as a plain table and then by pressing it in
 * the running scene. The scene tests reach a state through taps or Enter, press the key for one
 * frame, and look at the state, the match's status and whether the game was asked to quit. On a
 * menu the key goes home, at home it quits, and in a match it pauses without leaving the game
 * state.
 */
#include "GameSceneFixture.h"

#include "game/battle/screen/UIGamePanel.h"
#include "game/data/records/CustomEnums.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/panels/CustomPanels.h"

#include <vector>

namespace {

using S = GameSpecificGameSceneFSMState;
using Action = GameManager::ActionManager::BackKeyAction;

TEST(BackKeyTable, EveryStateHasItsAction) {
    const std::vector<std::pair<S, Action>> table = {
        {S::None, Action::Nothing},
        {S::Login, Action::Nothing},
        {S::Setup, Action::Nothing},
        {S::ErrorLoading, Action::Nothing},
        {S::Home, Action::Quit},
        {S::LevelSelection, Action::GoHome},
        {S::Game, Action::PauseMatch},
        {S::Settings, Action::GoHome},
        {S::DailyRewards, Action::GoHome},
        {S::WheelRewards, Action::GoHome},
        {S::DailyQuests, Action::GoHome},
        {S::RateThisApp, Action::GoHome},
        {S::Tutorial, Action::Nothing},
        {S::Catalog, Action::GoHome},
        {S::Leaderboard, Action::GoHome},
        {S::LeaderboardReward, Action::GoHome},
        {S::Shop, Action::GoHome},
        {S::Team, Action::GoHome},
        {S::PortraitSelection, Action::GoHome},
    };
    // A new state without a row here fails at this count, so its action has to be chosen on
    // purpose.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(GAME_SCENE_STATE_COUNT));
    for (const auto& [state, action] : table) {
        EXPECT_EQ(GameManager::ActionManager::BackKeyActionFor(state), action) << GetStateName(state);
    }
}

TEST_F(GameSceneTest, BackKeyOnAMenuScreenGoesHomeOnceAndDoesNotQuit) {
    GoHome();
    Enter(S::LevelSelection);
    // Lets the screen run a frame before the key comes, so the press is not handled in the frame
    // of the change.
    Frame();
    PressBackKey();
    EXPECT_EQ(Current(), S::Home);
    // The key press of that frame is spent: home must not take it as its own and quit.
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(GameSceneTest, BackKeyOnHomeQuits) {
    GoHome();
    PressBackKey();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(GameSceneTest, BackKeyDoesNothingOnLoginLoadingAndTutorial) {
    // The first frame takes the scene from None to Login.
    Frame();
    PressBackKey();
    EXPECT_EQ(Current(), S::Login);
    Tap("btnLoginAsGuest");
    // The tap logs in within its own frame, so this press already falls in the loading screen.
    PressBackKey();
    EXPECT_EQ(Current(), S::Setup);
    // Loading has to finish first, or it could still move the state on after the tutorial opens.
    Frames(40);
    Enter(S::Tutorial);
    Frame();
    PressBackKey();
    EXPECT_EQ(Current(), S::Tutorial);
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(GameSceneTest, BackKeyPausesAMatchInEitherTurnOnly) {
    GoHome();
    GameManager::_sessionDataManager->SetHasToShowEndlessTutorial(false);
    Tap("btnEndlessBattle");
    ASSERT_EQ(Current(), S::Game);
    // The battle splash first; the player's turn comes a moment after its start button.
    Tap("btnStartGame");
    // 90 frames are 1.5 seconds, enough for the player's turn to begin.
    Frames(90);
    EXPECT_EQ(GameManager::Game()->GetGameStatus(), CustomEnums::GameStatus::PlayerTurn);
    EXPECT_EQ(GameManager::Game()->GetGameTypeToStart(), CustomEnums::GameType::Endless);
    // Pausing changes the match's status only. The scene stays in Game, with the pause window over
    // it.
    PressBackKey();
    EXPECT_EQ(Current(), S::Game);
    EXPECT_EQ(GameManager::Game()->GetGameStatus(), CustomEnums::GameStatus::Paused);
    EXPECT_TRUE(world.FindUnique("UIGamePausedModal") != nullptr);
    // Already paused: the key changes nothing.
    PressBackKey();
    EXPECT_EQ(Current(), S::Game);
    EXPECT_EQ(GameManager::Game()->GetGameStatus(), CustomEnums::GameStatus::Paused);
    // Resuming must give back the turn that was paused and take the window away.
    Tap("btnResumeGame");
    EXPECT_EQ(GameManager::Game()->GetGameStatus(), CustomEnums::GameStatus::PlayerTurn);
    EXPECT_EQ(world.FindUnique("UIGamePausedModal"), nullptr);
    // The button on the screen leads to the same pause, and giving up from there ends at home.
    Tap("btnPause");
    Tap("btnGiveUp");
    EXPECT_EQ(Current(), S::Home);
}

} // namespace
