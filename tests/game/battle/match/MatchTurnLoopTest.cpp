// The turn loop: moves with and without runs, the speed multiplier, the pause and the rebuilt board.
#include "tests/game/battle/match/MatchFixture.h"

namespace testing_match {
namespace {

TEST_F(MatchTest, AMoveWithoutARunIsSwappedBackAndKeepsTheTurn) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    const auto before = Types();
    const auto pair = MoveWithoutRun();
    ASSERT_TRUE(pair);
    ASSERT_TRUE(match->TryMove(*pair));
    EXPECT_EQ(session.GetGameStatus(), Status::Paused);
    bool enemyTurn = false;
    ASSERT_TRUE(StepUntil([&] {
        enemyTurn = enemyTurn || session.GetGameStatus() == Status::EnemyTurn;
        return match->CanStartMove();
    }));
    EXPECT_FALSE(enemyTurn);
    EXPECT_EQ(Types(), before);
    EXPECT_EQ(session.GetPlayerTeamRemainingLives(), 5);
    EXPECT_EQ(session.GetPlayerTeamSpellLoaded(), 0.0f);
}

TEST_F(MatchTest, AMoveWithRunsAttacksThenHandsOverToTheEnemyTurn) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    const auto pair = bot.BestMove(Board());
    ASSERT_TRUE(pair);
    ASSERT_TRUE(match->TryMove(*pair));
    // Another move while the first runs is refused.
    EXPECT_FALSE(match->TryMove(*pair));
    ASSERT_TRUE(StepUntil([&] { return session.GetGameStatus() == Status::EnemyTurn; }));
    EXPECT_GT(session.GetPlayerTeamSpellLoaded(), 0.0f);
    const Team* enemies = data.FightingManager.GetEnemyTeam();
    ASSERT_NE(enemies, nullptr);
    bool hurt = enemies->Lives < 5;
    for (const TeamHero& hero : enemies->Heroes) {
        hurt = hurt || hero.CurrentHp < hero.Hp;
    }
    EXPECT_TRUE(hurt);
    ASSERT_TRUE(WaitForPlayerTurn());
    const Team* team = data.FightingManager.GetPlayerTeam();
    bool teamHurt = team->Lives < 5;
    for (const TeamHero& hero : team->Heroes) {
        teamHurt = teamHurt || hero.CurrentHp < hero.Hp;
    }
    EXPECT_TRUE(teamHurt) << "every enemy turn has at least one attack";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The same seeded move at each speed: the attacks' waits shrink, the swap and the refill do not.
TEST_F(MatchTest, TheSpeedMultiplierShortensTheAttackPhases) {
    struct Case {
        float speed;
        int frames = 0;
    };
    std::vector<Case> cases{{1.0f}, {2.0f}, {4.0f}};
    for (Case& c : cases) {
        engine::Random::Seed(7);
        session.SetGameTimeScale(c.speed);
        Prepare(CustomEnums::GameType::Story);
        ASSERT_TRUE(WaitForPlayerTurn());
        EXPECT_EQ(match->GetTimeScaleMultiplier(), c.speed);
        ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
        float highest = 1.0f;
        c.frames = support::PumpUntil([&] { return match->CanStartMove(); },
                                      [&] {
                                          Step();
                                          highest = std::max(highest, engine::Time::timeScale());
                                      },
                                      support::PumpLimit::Frames(4000))
                       .frames;
        EXPECT_EQ(highest, c.speed);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        match->Dispose();
        engine::Destroy(match->object());
        Step();
    }
    EXPECT_GT(cases[0].frames, cases[1].frames);
    EXPECT_GT(cases[1].frames, cases[2].frames);
    // The board's own part (swap, removal, refill: at least 1.25 s) runs at normal speed.
    EXPECT_GT(cases[2].frames, static_cast<int>(1.25f / FRAME));
}

TEST_F(MatchTest, ChangeGameSpeedCyclesAndIsStored) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    for (float expected : {2.0f, 4.0f, 1.0f, 2.0f}) {
        match->ChangeGameSpeed();
        EXPECT_EQ(match->GetTimeScaleMultiplier(), expected);
        EXPECT_EQ(session.GetGameTimeScale(), expected);
    }
}

// Pausing during the enemy's turn and resuming at once must not hand the player a move while the
// enemy still attacks; the turn comes back when the enemy is done.
TEST_F(MatchTest, AResumeDuringTheEnemyTurnNeverLetsASecondMoveStart) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    ASSERT_TRUE(StepUntil([&] { return session.GetGameStatus() == Status::EnemyTurn; }));
    match->PauseGame();
    EXPECT_EQ(session.GetGameStatus(), Status::Paused);
    match->UnpauseGame();
    EXPECT_EQ(session.GetGameStatus(), Status::EnemyTurn);
    EXPECT_FALSE(match->CanStartMove());
    EXPECT_FALSE(match->TryMove(*bot.BestMove(Board())));
    ASSERT_TRUE(WaitForPlayerTurn());
    EXPECT_TRUE(match->TryMove(*bot.BestMove(Board())));
}

TEST_F(MatchTest, APauseDuringTheMoveKeepsThePlayerOutUntilTheChainEndsAndTheResume) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    Step(3);
    match->PauseGame();
    // The chain goes on behind the pause and ends; the player still cannot move.
    ASSERT_TRUE(StepUntil([&] { return !match->IsTurnChainRunning(); }));
    EXPECT_EQ(session.GetGameStatus(), Status::Paused);
    EXPECT_FALSE(match->CanStartMove());
    match->UnpauseGame();
    EXPECT_EQ(session.GetGameStatus(), Status::PlayerTurn);
    EXPECT_TRUE(match->CanStartMove());
}

TEST_F(MatchTest, APauseInThePlayersTurnResumesToThePlayersTurn) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    match->PauseGame();
    EXPECT_FALSE(match->TryMove(*bot.BestMove(Board())));
    match->UnpauseGame();
    EXPECT_TRUE(match->TryMove(*bot.BestMove(Board())));
}

// A match left in the player's turn (a give-up) and the next one's splash: nobody plays, so the
// back key pauses nothing, until the start button.
TEST_F(MatchTest, TheSplashBeforeTheStartIsNobodysTurn) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    match->Dispose();
    ASSERT_EQ(session.GetGameStatus(), Status::PlayerTurn);
    match->Init();
    EXPECT_EQ(session.GetGameStatus(), Status::Paused);
    EXPECT_FALSE(match->CanStartMove());
    match->StartGameFromBattleVsSplash();
    EXPECT_TRUE(WaitForPlayerTurn());
}

TEST_F(MatchTest, ABoardWithoutMovesIsRebuiltBeforeThePlayersTurn) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    ASSERT_TRUE(StepUntil([&] { return session.GetGameStatus() == Status::EnemyTurn; }));
    // Columns alternate two colours and rows run through all four: no swap makes a run.
    DotsBoard& cells = Board().GetDotsBoard();
    const DotType colours[] = {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4};
    for (int32_t r = 0; r < cells.Rows(); ++r) {
        for (int32_t c = 0; c < cells.Columns(); ++c) {
            Dot dot = *cells.GetDot(r, c);
            dot.Type = colours[(c + 2 * (r % 2)) % 4];
            cells.SetDot(dot, r, c);
        }
    }
    ASSERT_FALSE(Board().HasAnyAvailableMove());
    ASSERT_TRUE(WaitForPlayerTurn());
    EXPECT_TRUE(Board().HasAnyAvailableMove());
}

TEST_F(MatchTest, SpecialAttacksNeedTheirManaAndPayIt) {
    // Nobody falls: the mana needs a good many moves.
    Prepare(CustomEnums::GameType::Story, Strengths{100, 100, 1.0e9f, 100, 100, 1.0e9f});
    ASSERT_TRUE(WaitForPlayerTurn());
    const auto countSpecials = [&] {
        int n = 0;
        for (DotType t : Types()) {
            n += t == DotType::HorizontalExplosion ? 1 : 0;
        }
        return n;
    };
    match->ExecuteSpecialAttackHorizontal();
    EXPECT_EQ(countSpecials(), 0) << "no mana yet";
    // Moves until the mana pays for a row-clearing attack.
    for (int moves = 0; moves < 60 && session.GetPlayerTeamSpellLoaded() < 0.25f; ++moves) {
        ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
        ASSERT_TRUE(WaitForPlayerTurn());
    }
    ASSERT_GE(session.GetPlayerTeamSpellLoaded(), 0.25f);
    // Not while the board is being played: the dots would land under a running cascade.
    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    Step(2);
    const float duringMove = session.GetPlayerTeamSpellLoaded();
    match->ExecuteSpecialAttackHorizontal();
    EXPECT_EQ(session.GetPlayerTeamSpellLoaded(), duringMove);
    ASSERT_TRUE(WaitForPlayerTurn());
    const float mana = session.GetPlayerTeamSpellLoaded();
    const int before = countSpecials();
    match->ExecuteSpecialAttackHorizontal();
    EXPECT_EQ(countSpecials(), before + DotsBoardManager::SPECIAL_ATTACK_DOTS);
    EXPECT_FLOAT_EQ(session.GetPlayerTeamSpellLoaded(), mana - 0.25f);
}

// The board selects a dot on any press; a swipe whose press it took before the player's turn
// began is dropped with that selection, never played from a stale start point.
TEST_F(MatchTest, ASwipePressedBeforeThePlayersTurnIsDroppedWithItsSelection) {
    GameSceneStateMachine screens{GameSpecificGameSceneFSMState::Game};
    GameManager::_gameState = &screens;
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    const auto anySelected = [&] {
        for (int32_t r = 0; r < Board().Rows(); ++r) {
            for (int32_t c = 0; c < Board().Columns(); ++c) {
                if (auto dot = Board().GetDot(r, c); dot && dot->Prefab && dot->Prefab->IsSelected) {
                    return true;
                }
            }
        }
        return false;
    };
    // A press on the middle dot and its release one cell to the right.
    const engine::Vec2 press{0, 300};
    const auto pressMiddleDot = [&] {
        engine::Input::PointerPressed(press);
        match->dotsBoard->PieceAt(3, 3)->OnPointerDown();
        Step();
        engine::Input::BeginFrame();
    };
    const auto releaseToTheRight = [&] {
        engine::Input::PointerReleased({press.x + 150, press.y});
        Step();
        engine::Input::BeginFrame();
    };

    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    ASSERT_TRUE(StepUntil([&] { return session.GetGameStatus() == Status::EnemyTurn; }));
    pressMiddleDot();
    ASSERT_TRUE(WaitForPlayerTurn());
    releaseToTheRight();
    EXPECT_FALSE(match->IsTurnChainRunning()) << "no move from a press of the enemy's turn";
    EXPECT_FALSE(anySelected());

    // The same swipe pressed in the player's turn is a move.
    pressMiddleDot();
    releaseToTheRight();
    EXPECT_TRUE(match->IsTurnChainRunning());
}

TEST_F(MatchTest, TheMatchScoreStartsAtZeroAndTheBattleLeavesIt) {
    session.GetSessionData().CurrentMatch.currentScore = 42;
    backend.OnFunction("gameWonEndlessMode", {{"GainedCoins", 10}, {"BestScore", 3}, {"Rank", 0}});
    Prepare(CustomEnums::GameType::Endless, Strengths{100, 100, 4000.0f, 60, 100, 1.0f});
    EXPECT_EQ(session.GetCurrentScore(), 0.0f);
    ASSERT_GT(PlayUntilEnd(400), 0);
    EXPECT_GE(session.GetEndlessModeScore(), 4);
    EXPECT_EQ(session.GetCurrentScore(), 0.0f);
}

TEST(MatchQueries, SlotsAndRemovedDots) {
    EXPECT_EQ(GameManager::MyGameManager::GetHeroTeamIndexAsInt("TeamMember1"), 0);
    EXPECT_EQ(GameManager::MyGameManager::GetHeroTeamIndexAsInt("TeamMember4"), 3);
    EXPECT_EQ(GameManager::MyGameManager::GetHeroTeamIndexAsInt("Bench"), 0);
    const std::vector<Dot> dots{
        {DotType::Hero1}, {DotType::Hero2}, {DotType::Hero1}, {DotType::BombExplosion}};
    EXPECT_EQ(GameManager::MyGameManager::GetRemovedDotsByType(dots, DotType::Hero1), 2);
    EXPECT_EQ(GameManager::MyGameManager::GetRemovedDotsByType(dots, DotType::Hero4), 0);
}

} // namespace
} // namespace testing_match
