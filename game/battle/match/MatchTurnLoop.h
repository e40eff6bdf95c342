#pragma once
// The match's turn loop: the move sequence, the heroes' attacks, the enemy's turn and the
// player's turn, chained so that each link runs the next and waits for it, plus the player's pause
// over them. Its routines run on the match controller; every wait is in game time.
//
//   turns.StartMatch();          // the first board, then the player's turn
//   turns.StartMove(pair);       // an accepted swipe
//   turns.Pause(); turns.Resume(matchOver);
//
// A pause taken during a chain remembers the turn it interrupted, so the resume gives that back
// and the chain itself hands the player the turn when it is done.

#include "engine/core/Routine.h"
#include "game/board/DotsToSwap.h"
#include "game/data/records/CustomEnums.h"
#include "game/shell/hub/GameManager.h"

#include <string>
#include <vector>

struct Dot;

class MatchTurnLoop {
public:
    explicit MatchTurnLoop(GameManager::MyGameManager& match);

    // Starts the match's first board and, half a second later, the player's turn.
    void StartMatch();
    void StartMove(const DotsToSwap& pair);
    // The player's turn again after the extra life; the board stays as it was.
    void StartPlayerTurnAgain();
    // Forgets the running chains and the pause (the routines themselves are the controller's).
    void Forget();

    bool IsChainRunning() const;
    bool IsStarting() const { return startChain.IsRunning(); }
    // The move sequence or the no-moves rebuild is changing the board.
    bool IsBoardBusy() const { return boardBusy; }
    bool IsPausedByPlayer() const { return pausedByPlayer; }

    void Pause();
    // Hands back the interrupted turn; nothing when there was no pause or `matchOver`.
    void Resume(bool matchOver);
    // The match is over: its status stays Paused whatever a pause remembered.
    void DropPause() { pausedByPlayer = false; }

    void ShowHearts(int lives, bool attackerIsPlayer);

private:
    // Status changes of the turn loop: while the player's pause is up they are kept for its resume.
    void SetTurnStatus(CustomEnums::GameStatus status);
    void StartTurnChain(engine::Routine routine);

    engine::Routine StartGameAfterSomeSeconds();
    engine::Routine ManageDotsToSwap(DotsToSwap pair);
    engine::Routine ManagePlayerHeroesAttack(std::vector<Dot> removedDots);
    engine::Routine StartEnemyTurn();
    engine::Routine ManageEnemyHeroesAttack();
    engine::Routine OnEnemyHeroesAttackCallback();
    engine::Routine StartPlayerTurn();
    engine::Routine ExecuteHeroAttack(int heroRemovedDotsCount, std::string attackingHeroTeamIndex,
                                      bool isPlayerHeroTeam);
    engine::Routine UpdateHeroHpBar(float duration, int heroIndex, bool isPlayerHero, float from, float to);
    engine::Routine UpdateHeroManaBar(float duration, float from, float to);
    engine::Routine BringInNextEndlessEnemy(const std::string& defendingSlot);
    void ShowAttack(const std::string& attackerSlot, const std::string& defenderSlot, bool isPlayerHeroTeam,
                    float damage);

    GameManager::MyGameManager& match;
    engine::RoutineHandle turnChain;
    engine::RoutineHandle startChain;
    bool pausedByPlayer = false;
    bool boardBusy = false;
    CustomEnums::GameStatus statusAfterPause = CustomEnums::GameStatus::PlayerTurn;
};
