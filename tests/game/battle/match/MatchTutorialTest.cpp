// The first match of each kind opens with its tutorial chapter half a second after the Game state;
// until then there is no match to pause, and leaving keeps the chapter for the next match.
#include "tests/game/shell/GameSceneFixture.h"

#include "game/battle/match/MyGameManager.h"
#include "game/data/session/SessionDataManager.h"

namespace {

class MatchTutorialTest : public GameSceneTest {};

TEST_F(MatchTutorialTest, TheChapterIsKeptUntilShownAndTheBackKeyWaitsForTheMatch) {
    struct Case {
        CustomEnums::GameType type;
        bool (Halvane::SessionDataManager::*flag)();
        void (Halvane::SessionDataManager::*setFlag)(bool);
    };
    GoHome();
    Halvane::SessionDataManager& session = *GameManager::_sessionDataManager;
    session.SetHasToShowHomeTutorial(false);
    session.SetCurrentLevel(session.GetStage1Levels().front());
    for (const Case& c :
         {Case{CustomEnums::GameType::Story, &Halvane::SessionDataManager::HasToShowGameTutorial,
               &Halvane::SessionDataManager::SetHasToShowGameTutorial},
          Case{CustomEnums::GameType::Endless, &Halvane::SessionDataManager::HasToShowEndlessTutorial,
               &Halvane::SessionDataManager::SetHasToShowEndlessTutorial}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        (session.*c.setFlag)(true);
        // The match left in the player's turn: its status must not make the key pause the next.
        session.SetGameStatus(CustomEnums::GameStatus::PlayerTurn);
        GameManager::Game()->SetGameTypeToStart(c.type);
        Frames(5);
        ASSERT_EQ(Current(), State::Game);
        PressBackKey();
        EXPECT_EQ(world.FindUnique("UIGamePausedModal"), nullptr) << "nothing to pause yet";
        EXPECT_TRUE((session.*c.flag)());

        Enter(State::Home);
        Frames(40);
        EXPECT_EQ(Current(), State::Home);
        EXPECT_TRUE((session.*c.flag)()) << "left before the chapter was shown";

        GameManager::Game()->SetGameTypeToStart(c.type);
        Frames(40);
        EXPECT_EQ(Current(), State::Tutorial);
        EXPECT_FALSE((session.*c.flag)());
        Enter(State::Home);
        Frame();
    }
}

} // namespace
