// The turn loop: the move sequence, the heroes' attacks, the enemy's turn and the player's turn,
// chained so that each link runs the next and waits for it. Every wait is in game time.
//
// Sections:
//   - chain control: starting, pausing, resuming and forgetting the turn chain
//   - the start and the player's move (StartGameAfterSomeSeconds, ManageDotsToSwap)
//   - attacks: the player's heroes, then the enemy's turn and attacks
//   - StartPlayerTurn, the next endless enemy, the mana bar
#include "game/battle/match/MatchTurnLoop.h"

#include "game/battle/match/GameTimeTween.h"
#include "game/battle/match/MatchEnd.h"
#include "game/battle/match/MatchSetup.h"
#include "game/battle/match/MatchSpecialAttacks.h"
#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/art/BattleEffects.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/Dot.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/visual/ScriptableObjectEffects.h"

#include <algorithm>

using GameStatus = CustomEnums::GameStatus;
using GameType = CustomEnums::GameType;

namespace {
// In seconds of game time, so a time scale of 2 plays a step of 0.25 in 0.125 real seconds. STEP
// is both the wait that opens a phase and the time a bar takes to move.
constexpr float STEP = 0.25f;
constexpr float PAUSE_AFTER_ATTACK = 1.0f;
constexpr float ATTACK_TO_HIT = 0.1f;
constexpr int SLOTS = GameManager::MyGameManager::SLOTS;
// Indexed by team slot: dots of the colour at index i power the attack of the hero in slot i.
constexpr DotType COLOURS[] = {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4};
} // namespace

MatchTurnLoop::MatchTurnLoop(GameManager::MyGameManager& match) : match(match) {}

// Keeps the handle of the chain, since IsChainRunning, and through it Resume, must know whether a
// move or an enemy turn is still under way.
void MatchTurnLoop::StartTurnChain(engine::Routine routine) {
    turnChain = match.StartRoutine(std::move(routine));
}

// The start has a handle of its own, apart from the moves, and counts as a running chain until the
// first player turn has been given.
void MatchTurnLoop::StartMatch() {
    startChain = match.StartRoutine(StartGameAfterSomeSeconds());
}

void MatchTurnLoop::StartMove(const DotsToSwap& pair) {
    StartTurnChain(ManageDotsToSwap(pair));
}

void MatchTurnLoop::StartPlayerTurnAgain() {
    StartTurnChain(StartPlayerTurn());
}

// Drops the handles and flags but stops nothing, so stop the routines first, as MatchSetup does.
// Otherwise a chain would go on running while IsChainRunning says there is none.
void MatchTurnLoop::Forget() {
    turnChain = {};
    startChain = {};
    pausedByPlayer = false;
    boardBusy = false;
}

bool MatchTurnLoop::IsChainRunning() const {
    return turnChain.IsRunning() || startChain.IsRunning();
}

// The chain goes on during a pause, so its status changes must not lift the pause. They are stored
// for Resume instead: pause in the enemy's turn, let the chain reach the player's turn, and
// resuming gives PlayerTurn rather than the EnemyTurn seen when pausing.
void MatchTurnLoop::SetTurnStatus(GameStatus status) {
    if (pausedByPlayer) {
        statusAfterPause = status;
        return;
    }
    match.SetGameStatus(status);
}

void MatchTurnLoop::Pause() {
    // Only the first call stores the status. A second one would store Paused itself and lose the
    // turn to return to.
    if (!pausedByPlayer) {
        statusAfterPause = match.GetGameStatus();
        pausedByPlayer = true;
    }
    match.SetGameStatus(GameStatus::Paused);
}

// The pause stops no routine. Resuming while a move or an enemy turn still runs hands back the
// turn that was interrupted, not the player's: the chain itself gives the player the turn when it
// is done, so exactly one move is ever in progress.
void MatchTurnLoop::Resume(bool matchOver) {
    if (!pausedByPlayer) {
        return;
    }
    pausedByPlayer = false;
    // A status other than Paused was set by someone else in the meantime and is left alone, as is
    // the status of a match that is over.
    if (match.GetGameStatus() != GameStatus::Paused || matchOver) {
        return;
    }
    // Pausing in the middle of a move stores Paused, since the move had already set it. Resuming
    // then leaves the status at Paused, and the chain gives the turn later. With no chain running
    // nobody would give it, so the player gets it here.
    match.SetGameStatus(IsChainRunning() ? statusAfterPause : GameStatus::PlayerTurn);
}

void MatchTurnLoop::ShowHearts(int lives, bool attackerIsPlayer) {
    if (UIGamePanel* view = match.View()) {
        view->UpdateRemainingHearts(lives, attackerIsPlayer);
    }
}

engine::Routine MatchTurnLoop::StartGameAfterSomeSeconds() {
    // The chosen speed is only read and shown here; it is applied when the heroes attack, and the
    // player's own turn runs at normal speed.
    match.timeScaleMultiplier = GameManager::_sessionDataManager->GetGameTimeScale();
    if (UIGamePanel* view = match.View()) {
        view->UpdateCurrentSpeedButton(match.timeScaleMultiplier);
    }
    // The board needs its container and the heroes' pictures before PopulateBoard fills it, and
    // those pictures come from the team, so the teams must have been set up by now.
    match.setup->InitDotsBoard();
    match.dotsBoard->EmptyBoard();
    match.dotsBoard->PopulateBoard();
    if (UIGamePanel* view = match.View()) {
        view->UpdatePlayerHeroSpecialAttackBar(0.0f);
    }
    match.specialAttacks->UpdateButtons();
    co_await engine::WaitForSeconds(0.5);
    co_await StartPlayerTurn();
}

// Plays one move and, if it matched, everything up to the next player turn. The pair is taken by
// value because a coroutine keeps only a reference to a reference parameter, and the caller's pair
// may be gone after the first wait.
engine::Routine MatchTurnLoop::ManageDotsToSwap(DotsToSwap pair) {
    SetTurnStatus(GameStatus::Paused);
    match.dotsBoard->acceptsPresses = false;
    // Set for the whole cascade, so that a special attack cannot place dots on cells that are
    // still falling.
    boardBusy = true;
    co_await match.dotsBoard->PlayMove(pair);
    boardBusy = false;
    match.dotsBoard->acceptsPresses = true;
    if (!match.dotsBoard->LastMove().matched) {
        // The board has started the swap back; the player moves again once it has settled.
        SetTurnStatus(GameStatus::PlayerTurn);
        co_await engine::WaitForSeconds(0.5);
        co_return;
    }
    co_await ManagePlayerHeroesAttack(match.dotsBoard->LastMove().removed);
}

// Lets each hero attack once, in slot order, with the number of removed dots of its colour. Three
// Hero1 dots and four Hero3 dots give two attacks: slot 0 with 3, then slot 2 with 4. The speed
// set here lasts through the enemy's attacks.
engine::Routine MatchTurnLoop::ManagePlayerHeroesAttack(std::vector<Dot> removedDots) {
    engine::Time::SetTimeScale(match.timeScaleMultiplier);
    if (UIGamePanel* view = match.View()) {
        view->ShowPlayerAttackPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    for (int i = 0; i < SLOTS; ++i) {
        const int n = GameManager::MyGameManager::GetRemovedDotsByType(removedDots, COLOURS[i]);
        if (n > 0) {
            co_await ExecuteHeroAttack(n, std::string(CustomEnums::TeamMembers::Slots[i]), true);
        }
    }
    // Checked once, after all the heroes have attacked. Endless has no such win, since a fallen
    // enemy is replaced by the next one.
    if (match.gameType == GameType::Story && GameManager::_sessionDataManager->HasPlayerWonGame()) {
        match.PlayerWonGame();
        co_return;
    }
    co_await StartEnemyTurn();
}

engine::Routine MatchTurnLoop::StartEnemyTurn() {
    SetTurnStatus(GameStatus::EnemyTurn);
    if (UIGamePanel* view = match.View()) {
        view->ShowEnemyAttackPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    co_await ManageEnemyHeroesAttack();
}

engine::Routine MatchTurnLoop::ManageEnemyHeroesAttack() {
    engine::Time::SetTimeScale(match.timeScaleMultiplier);
    bool anyAttack = false;
    for (int i = 0; i < SLOTS; ++i) {
        int n = GameManager::_sessionDataManager->GetRandomExplodedDotsCount();
        // Makes sure the enemy attacks at least once a turn: if the first three slots rolled 0,
        // the last adds 4 to its own roll. Rolls of 0, 0, 0, 2 give one attack of 6, while 3, 0,
        // 0, 0 leave the last slot idle.
        if (i == SLOTS - 1 && !anyAttack) {
            n += 4;
        }
        if (n > 0) {
            if (i < SLOTS - 1) {
                anyAttack = true;
            }
            co_await ExecuteHeroAttack(n, std::string(CustomEnums::TeamMembers::Slots[i]), false);
        }
    }
    if (!GameManager::_sessionDataManager->HasEnemyWonGame()) {
        co_await OnEnemyHeroesAttackCallback();
    } else if (match.gameType == GameType::Endless) {
        match.PlayerWonGame();
    } else {
        match.EnemyWonGame();
    }
}

// Returns to normal speed and checks for a possible move before the player gets the turn. The busy
// flag covers the board's rebuilding, so no special attack can be bought meanwhile.
engine::Routine MatchTurnLoop::OnEnemyHeroesAttackCallback() {
    engine::Time::SetTimeScale(1.0f);
    if (!match.dotsBoard->Rules().HasAnyAvailableMove()) {
        boardBusy = true;
        co_await match.dotsBoard->NoMovesAvailable([this] {
            if (UIGamePanel* view = match.View();
                view != nullptr && match.otherGameEventsAnimator != nullptr) {
                match.otherGameEventsAnimator->ShowBoardNoMovesAvailableAnimation(
                    view->Fields.DotsBoardContainer, GameManager::_scriptableObjectShop);
            }
        });
        boardBusy = false;
    }
    co_await StartPlayerTurn();
}

engine::Routine MatchTurnLoop::StartPlayerTurn() {
    if (UIGamePanel* view = match.View()) {
        view->ShowPlayerTurnPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    // Tested after the wait, because the match may end during it; the player must not get a turn
    // in a finished match.
    if (!match.end->HasEnded()) {
        SetTurnStatus(GameStatus::PlayerTurn);
    }
}

// Only shows an attack whose result the session has already worked out. Without a screen the
// attacker's animation still plays, but the hit, the effect and the damage number are skipped.
void MatchTurnLoop::ShowAttack(const std::string& attackerSlot, const std::string& defenderSlot,
                               bool isPlayerHeroTeam, float damage) {
    const int attacker = GameManager::MyGameManager::GetHeroTeamIndexAsInt(attackerSlot);
    const int defender = GameManager::MyGameManager::GetHeroTeamIndexAsInt(defenderSlot);
    auto& attackers = isPlayerHeroTeam ? match.teamMembersAnimators : match.enemiesAnimators;
    auto& defenders = isPlayerHeroTeam ? match.enemiesAnimators : match.teamMembersAnimators;
    if (attacker < static_cast<int>(attackers.size())) {
        attackers[attacker]->ExecuteAnimation(std::string(CustomEnums::Animations::Attack));
    }
    UIGamePanel* view = match.View();
    if (view == nullptr || defender >= static_cast<int>(defenders.size())) {
        return;
    }
    AnimatorManager* holder = defenders[defender];
    holder->ExecuteAnimation(std::string(CustomEnums::Animations::Hit));
    // The holder has a container only once a hero has been shown in it; without one there is no
    // position for the effect.
    if (GameManager::_scriptableObjectEffects != nullptr && holder->container) {
        engine::Vec3 at = holder->container->localPosition();
        at.z = 2;
        BattleEffects::ShowEffect(
            GameManager::_scriptableObjectEffects->GetEffect(CustomEnums::Effects::CharacterHit),
            view->Fields.FightingArea, at);
    }
    const auto& damageContainers = isPlayerHeroTeam ? view->Fields.LstEnemyDmgAnimatorContainers
                                                    : view->Fields.LstTeamDmgAnimatorContainers;
    if (defender < static_cast<int>(damageContainers.size()) && match.otherGameEventsAnimator != nullptr) {
        match.otherGameEventsAnimator->ShowAttackDamageAnimation(damageContainers[defender],
                                                                 GameManager::_scriptableObjectShop, damage);
    }
}

// Runs one attack from the calculation to the last bar. The slot name is taken by value so that it
// lasts through all the waits.
engine::Routine MatchTurnLoop::ExecuteHeroAttack(int heroRemovedDotsCount, std::string attackingHeroTeamIndex,
                                                 bool isPlayerHeroTeam) {
    if (heroRemovedDotsCount <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    // The random index counts from 1 while Slots counts from 0, so a draw of 1 means Slots[0].
    const std::string defendingSlot(
        CustomEnums::TeamMembers::Slots[GameManager::MyGameManager::GetRandomDefendingTeamIndex() - 1]);
    float damage = 0, hpBefore = 0, hpAfter = 0, manaBefore = 0, manaAfter = 0;
    std::int32_t lives = 0;
    // The session settles the whole attack in this one call and returns the values before and
    // after it. What follows only plays them back on the bars and hearts.
    GameManager::_sessionDataManager->ExecuteHeroNormalAttack(
        attackingHeroTeamIndex, defendingSlot, heroRemovedDotsCount, isPlayerHeroTeam, damage, hpBefore,
        hpAfter, manaBefore, manaAfter, lives);
    const int defender = GameManager::MyGameManager::GetHeroTeamIndexAsInt(defendingSlot);
    const bool defenderIsPlayer = !isPlayerHeroTeam;

    ShowAttack(attackingHeroTeamIndex, defendingSlot, isPlayerHeroTeam, damage);
    co_await engine::WaitForSeconds(ATTACK_TO_HIT);
    co_await engine::WaitForSeconds(ATTACK_TO_HIT);
    co_await UpdateHeroHpBar(STEP, defender, defenderIsPlayer, hpBefore, hpAfter);

    if (match.gameType == GameType::Story) {
        // The bar has just run down to 0, so a fallen hero of either side is shown refilling from
        // 0 to 1 before the hearts are updated.
        if (hpAfter == 0.0f) {
            co_await UpdateHeroHpBar(STEP, defender, defenderIsPlayer, 0.0f, 1.0f);
        }
        if (isPlayerHeroTeam) {
            co_await UpdateHeroManaBar(STEP, manaBefore, manaAfter);
            match.specialAttacks->UpdateButtons();
        }
        ShowHearts(lives, isPlayerHeroTeam);
    } else {
        // In endless a fallen player hero refills and the hearts are updated, while a fallen enemy
        // gives its slot to the next one in the list. An attack that fells nobody changes no
        // hearts.
        if (hpAfter == 0.0f && !isPlayerHeroTeam) {
            co_await UpdateHeroHpBar(STEP, defender, true, 0.0f, 1.0f);
            ShowHearts(lives, isPlayerHeroTeam);
        } else if (hpAfter == 0.0f && isPlayerHeroTeam) {
            co_await BringInNextEndlessEnemy(defendingSlot);
        }
        if (isPlayerHeroTeam) {
            co_await UpdateHeroManaBar(STEP, manaBefore, manaAfter);
            match.specialAttacks->UpdateButtons();
        }
    }
    co_await engine::WaitForSeconds(PAUSE_AFTER_ATTACK);
}

// Puts the next enemy of the endless list into the slot of the fallen one. The slot name may be a
// reference here because ExecuteHeroAttack owns the string and waits for this routine to finish.
engine::Routine MatchTurnLoop::BringInNextEndlessEnemy(const std::string& defendingSlot) {
    const int slot = GameManager::MyGameManager::GetHeroTeamIndexAsInt(defendingSlot);
    std::string newcomerId;
    if (!match.endlessEnemies.empty()) {
        GameManager::_sessionDataManager->IncreaseEnemiesHeroIndex(
            static_cast<std::int32_t>(match.endlessEnemies.size()));
        // The remainder keeps the index inside the list: with six enemies, an index of 7 picks
        // entry 1. The same enemy can therefore come round again, which is why its stats are
        // copied below instead of shared.
        const CatalogHeroElement& next =
            match.endlessEnemies[static_cast<std::size_t>(
                                     GameManager::_sessionDataManager->GetEnemiesHeroIndex()) %
                                 match.endlessEnemies.size()];
        TeamHeroElement record;
        record.Id = next.Id;
        record.Name = next.Name;
        record.Settings = next.Settings;
        record.Stats = std::make_shared<::Stats>(*next.Stats);
        record.TeamIndex = defendingSlot;
        // Must come before the level is read below, since the session is asked for the level by
        // the newcomer's id.
        GameManager::_sessionDataManager->LoadNextEnemyHero(record);
        newcomerId = next.Id;
    }
    UIGamePanel* view = match.View();
    if (!newcomerId.empty()) {
        if (view != nullptr && slot < static_cast<int>(match.enemiesAnimators.size()) &&
            match.enemiesAnimators[slot]->container) {
            AnimatorManager* holder = match.enemiesAnimators[slot];
            engine::Object* container = holder->container.get();
            holder->ShowHero(newcomerId, container, AnimationDirection::West,
                             GameManager::_scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(slot, false,
                                  GameManager::_sessionDataManager->GetEnemyTeamHeroLevel(newcomerId));
        }
        co_await UpdateHeroHpBar(STEP, slot, false, 0.0f, 1.0f);
    }
    if (view != nullptr) {
        view->UpdateCurrentScore(GameManager::_sessionDataManager->GetEndlessModeScore());
    }
}

// Returns the tween for the caller to await instead of being a coroutine itself, so the values are
// captured by copy. Going from 0.8 to 0.5, the bar shows 0.65 at t = 0.5. The screen is looked up
// at every step because it may have gone in the meantime.
engine::Routine MatchTurnLoop::UpdateHeroHpBar(float duration, int heroIndex, bool isPlayerHero, float from,
                                               float to) {
    return TweenOverGameTime(duration, [this, heroIndex, isPlayerHero, from, to](float t) {
        if (UIGamePanel* view = match.View()) {
            view->UpdateHeroHpBar(heroIndex, isPlayerHero, from + (to - from) * t);
        }
    });
}

engine::Routine MatchTurnLoop::UpdateHeroManaBar(float duration, float from, float to) {
    return TweenOverGameTime(duration, [this, from, to](float t) {
        if (UIGamePanel* view = match.View()) {
            view->UpdatePlayerHeroSpecialAttackBar(from + (to - from) * t);
        }
    });
}
