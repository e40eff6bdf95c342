// The turn loop: the move sequence, the heroes' attacks, the enemy's turn and the player's turn,
// chained so that each link runs the next and waits for it. Every wait is in game time.
#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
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
// These are game seconds, so a faster game shortens them in real time: at a time scale of 2, a
// STEP of 0.25 lasts 0.125 real seconds.
constexpr float STEP = 0.25f;
constexpr float PAUSE_AFTER_ATTACK = 1.0f;
constexpr float ATTACK_TO_HIT = 0.1f;
// Position i is the colour of the hero in Slots[i]. The attack loop indexes this list up to SLOTS,
// so it needs an entry for each slot.
constexpr DotType COLOURS[] = {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4};
} // namespace

// Counts from 1. The caller takes 1 off to index Slots, so the result has to stay within 1 to
// SLOTS.
int GameManager::MyGameManager::GetRandomDefendingTeamIndex() {
    return engine::Random::Range(1, SLOTS + 1);
}

void GameManager::MyGameManager::StartTurnChain(engine::Routine routine) {
    turnChain = StartRoutine(std::move(routine));
}

// The chosen speed is only read and shown here. The opening itself runs at scale 1, which the
// restart has set, and the multiplier takes effect with the first attacks.
engine::Routine GameManager::MyGameManager::StartGameAfterSomeSeconds() {
    timeScaleMultiplier = _sessionDataManager->GetGameTimeScale();
    if (UIGamePanel* view = View()) {
        view->UpdateCurrentSpeedButton(timeScaleMultiplier);
    }
    InitDotsBoard();
    dotsBoard->EmptyBoard();
    dotsBoard->PopulateBoard();
    if (UIGamePanel* view = View()) {
        view->UpdatePlayerHeroSpecialAttackBar(0.0f);
    }
    UpdateSpecialAttackButtonsInteractability();
    co_await engine::WaitForSeconds(0.5);
    co_await StartPlayerTurn();
}

// Plays one swap and everything that follows from it. Each link awaits the next, so after a match
// of dots this routine ends only when the player has the turn again or the match is over.
engine::Routine GameManager::MyGameManager::ManageDotsToSwap(DotsToSwap pair) {
    SetTurnStatus(GameStatus::Paused);
    // Presses are refused for as long as the pieces move, so a second swap cannot start on a board
    // that is still changing.
    dotsBoard->acceptsPresses = false;
    boardBusy = true;
    co_await dotsBoard->PlayMove(pair);
    boardBusy = false;
    dotsBoard->acceptsPresses = true;
    // LastMove describes the move just played, so it may be read only after the await above.
    if (!dotsBoard->LastMove().matched) {
        // The board has started the swap back; the player moves again once it has settled.
        SetTurnStatus(GameStatus::PlayerTurn);
        co_await engine::WaitForSeconds(0.5);
        co_return;
    }
    co_await ManagePlayerHeroesAttack(dotsBoard->LastMove().removed);
}

// Lets the heroes attack one after another in slot order. If three Hero1 and four Hero3 dots were
// removed, the first hero attacks with 3, the third with 4, and the others are skipped. The list
// is taken by value because it has to last through all the waits, whatever the board does with its
// own record.
engine::Routine GameManager::MyGameManager::ManagePlayerHeroesAttack(std::vector<Dot> removedDots) {
    engine::Time::SetTimeScale(timeScaleMultiplier);
    if (UIGamePanel* view = View()) {
        view->ShowPlayerAttackPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    for (int i = 0; i < SLOTS; ++i) {
        const int n = GetRemovedDotsByType(removedDots, COLOURS[i]);
        if (n > 0) {
            co_await ExecuteHeroAttack(n, std::string(CustomEnums::TeamMembers::Slots[i]), true);
        }
    }
    // Tested once all the heroes have attacked, and only in Story: an Endless run goes on with new
    // enemies until the player's team is beaten.
    if (gameType == GameType::Story && _sessionDataManager->HasPlayerWonGame()) {
        PlayerWonGame();
        co_return;
    }
    co_await StartEnemyTurn();
}

engine::Routine GameManager::MyGameManager::StartEnemyTurn() {
    SetTurnStatus(GameStatus::EnemyTurn);
    if (UIGamePanel* view = View()) {
        view->ShowEnemyAttackPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    co_await ManageEnemyHeroesAttack();
}

// Enemies remove no dots, so each one gets a random count instead, and a count of zero means that
// it sits this turn out.
engine::Routine GameManager::MyGameManager::ManageEnemyHeroesAttack() {
    engine::Time::SetTimeScale(timeScaleMultiplier);
    bool anyAttack = false;
    for (int i = 0; i < SLOTS; ++i) {
        int n = _sessionDataManager->GetRandomExplodedDotsCount();
        // With counts that are not negative, this makes sure that at least one enemy attacks.
        // Counts of 0, 0, 0, 0 let the last one attack with 4, and 0, 0, 0, 3 raise it to 7. With
        // 0, 2, 0, 0 only the second attacks and the last stays at 0.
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
    if (!_sessionDataManager->HasEnemyWonGame()) {
        co_await OnEnemyHeroesAttackCallback();
    } else if (gameType == GameType::Endless) {
        // An Endless run ends when the player's team is beaten, and it is closed as a win so that
        // its score gets reported and rewarded.
        PlayerWonGame();
    } else {
        EnemyWonGame();
    }
}

// Reached only when the match goes on. The speed returns to 1 for the player's turn, and a board
// without a possible move is handled first, or the player would get a turn with nothing to play.
engine::Routine GameManager::MyGameManager::OnEnemyHeroesAttackCallback() {
    engine::Time::SetTimeScale(1.0f);
    if (!dotsBoard->Rules().HasAnyAvailableMove()) {
        boardBusy = true;
        co_await dotsBoard->NoMovesAvailable([this] {
            if (UIGamePanel* view = View(); view != nullptr && otherGameEventsAnimator != nullptr) {
                otherGameEventsAnimator->ShowBoardNoMovesAvailableAnimation(view->Fields.DotsBoardContainer,
                                                                            _scriptableObjectShop);
            }
        });
        boardBusy = false;
    }
    co_await StartPlayerTurn();
}

engine::Routine GameManager::MyGameManager::StartPlayerTurn() {
    if (UIGamePanel* view = View()) {
        view->ShowPlayerTurnPhase();
    }
    co_await engine::WaitForSeconds(STEP);
    // Tested after the wait, because the match may have ended in the meantime; handing over the
    // turn would then replace the paused status that EndMatch has set.
    if (!matchEnded) {
        SetTurnStatus(GameStatus::PlayerTurn);
    }
}

// Only shows the attack; the session has already worked out the damage. The flag decides which
// side's holders strike and which are hit. The attack animation does not need a view, but the hit,
// the effect and the damage number do.
void GameManager::MyGameManager::ShowAttack(const std::string& attackerSlot, const std::string& defenderSlot,
                                            bool isPlayerHeroTeam, float damage) {
    const int attacker = GetHeroTeamIndexAsInt(attackerSlot);
    const int defender = GetHeroTeamIndexAsInt(defenderSlot);
    auto& attackers = isPlayerHeroTeam ? teamMembersAnimators : enemiesAnimators;
    auto& defenders = isPlayerHeroTeam ? enemiesAnimators : teamMembersAnimators;
    if (attacker < static_cast<int>(attackers.size())) {
        attackers[attacker]->ExecuteAnimation(std::string(CustomEnums::Animations::Attack));
    }
    UIGamePanel* view = View();
    if (view == nullptr || defender >= static_cast<int>(defenders.size())) {
        return;
    }
    AnimatorManager* holder = defenders[defender];
    holder->ExecuteAnimation(std::string(CustomEnums::Animations::Hit));
    if (_scriptableObjectEffects != nullptr && holder->container) {
        // A local copy, so changing z for the effect does not move the figure itself.
        engine::Vec3 at = holder->container->localPosition();
        at.z = 2;
        BattleEffects::ShowEffect(_scriptableObjectEffects->GetEffect(CustomEnums::Effects::CharacterHit),
                                  view->Fields.FightingArea, at);
    }
    // The number appears at the hero who was hit, so an attack by the player's team uses the enemy
    // containers and the other way round.
    const auto& damageContainers = isPlayerHeroTeam ? view->Fields.LstEnemyDmgAnimatorContainers
                                                    : view->Fields.LstTeamDmgAnimatorContainers;
    if (defender < static_cast<int>(damageContainers.size()) && otherGameEventsAnimator != nullptr) {
        otherGameEventsAnimator->ShowAttackDamageAnimation(damageContainers[defender], _scriptableObjectShop,
                                                           damage);
    }
}

// The session settles the attack at once and the screen then plays it back. A Story attack by an
// enemy whose target survives takes at least 0.1 + 0.1 + 0.25 + 1.0 = 1.45 game seconds. The slot
// name is taken by value, so it stays valid across these waits.
engine::Routine GameManager::MyGameManager::ExecuteHeroAttack(int heroRemovedDotsCount,
                                                              std::string attackingHeroTeamIndex,
                                                              bool isPlayerHeroTeam) {
    if (heroRemovedDotsCount <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    const std::string defendingSlot(CustomEnums::TeamMembers::Slots[GetRandomDefendingTeamIndex() - 1]);
    float damage = 0, hpBefore = 0, hpAfter = 0, manaBefore = 0, manaAfter = 0;
    std::int32_t lives = 0;
    // Fills in everything from damage to lives. From here on the session holds the new state, and
    // the before and after values let the bars catch up with it.
    _sessionDataManager->ExecuteHeroNormalAttack(attackingHeroTeamIndex, defendingSlot, heroRemovedDotsCount,
                                                 isPlayerHeroTeam, damage, hpBefore, hpAfter, manaBefore,
                                                 manaAfter, lives);
    const int defender = GetHeroTeamIndexAsInt(defendingSlot);
    const bool defenderIsPlayer = !isPlayerHeroTeam;

    ShowAttack(attackingHeroTeamIndex, defendingSlot, isPlayerHeroTeam, damage);
    co_await engine::WaitForSeconds(ATTACK_TO_HIT);
    co_await engine::WaitForSeconds(ATTACK_TO_HIT);
    co_await UpdateHeroHpBar(STEP, defender, defenderIsPlayer, hpBefore, hpAfter);

    if (gameType == GameType::Story) {
        // Bars run from 0 to 1, so a hero brought to zero is shown refilling completely. The exact
        // comparison depends on the session reporting a defeat as precisely zero.
        if (hpAfter == 0.0f) {
            co_await UpdateHeroHpBar(STEP, defender, defenderIsPlayer, 0.0f, 1.0f);
        }
        if (isPlayerHeroTeam) {
            co_await UpdateHeroManaBar(STEP, manaBefore, manaAfter);
            UpdateSpecialAttackButtonsInteractability();
        }
        ShowHearts(lives, isPlayerHeroTeam);
    } else {
        // In Endless the sides differ: a fallen player hero refills and the hearts are redrawn,
        // while a fallen enemy makes way for the next one in the list.
        if (hpAfter == 0.0f && !isPlayerHeroTeam) {
            co_await UpdateHeroHpBar(STEP, defender, true, 0.0f, 1.0f);
            ShowHearts(lives, isPlayerHeroTeam);
        } else if (hpAfter == 0.0f && isPlayerHeroTeam) {
            co_await BringInNextEndlessEnemy(defendingSlot);
        }
        if (isPlayerHeroTeam) {
            co_await UpdateHeroManaBar(STEP, manaBefore, manaAfter);
            UpdateSpecialAttackButtonsInteractability();
        }
    }
    co_await engine::WaitForSeconds(PAUSE_AFTER_ATTACK);
}

// The reference stays valid because ExecuteHeroAttack awaits this routine and keeps the string in
// its own frame. With an empty enemy list nobody comes in and only the score is refreshed.
engine::Routine GameManager::MyGameManager::BringInNextEndlessEnemy(const std::string& defendingSlot) {
    const int slot = GetHeroTeamIndexAsInt(defendingSlot);
    std::string newcomerId;
    if (!endlessEnemies.empty()) {
        _sessionDataManager->IncreaseEnemiesHeroIndex(static_cast<std::int32_t>(endlessEnemies.size()));
        // The remainder keeps the position inside the list and lets it wrap round: index 6 with
        // five enemies picks entry 1.
        const CatalogHeroElement& next =
            endlessEnemies[static_cast<std::size_t>(_sessionDataManager->GetEnemiesHeroIndex()) %
                           endlessEnemies.size()];
        TeamHeroElement record;
        record.Id = next.Id;
        record.Name = next.Name;
        record.Settings = next.Settings;
        // A copy, so damage taken in the match does not wear down the list entry, which can come
        // round again.
        record.Stats = std::make_shared<::Stats>(*next.Stats);
        record.TeamIndex = defendingSlot;
        _sessionDataManager->LoadNextEnemyHero(record);
        newcomerId = next.Id;
    }
    UIGamePanel* view = View();
    if (!newcomerId.empty()) {
        if (view != nullptr && slot < static_cast<int>(enemiesAnimators.size()) &&
            enemiesAnimators[slot]->container) {
            AnimatorManager* holder = enemiesAnimators[slot];
            // The newcomer is drawn in the container of the fallen enemy and so takes over its
            // place.
            engine::Object* container = holder->container.get();
            holder->ShowHero(newcomerId, container, AnimationDirection::West, _scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(slot, false, _sessionDataManager->GetEnemyTeamHeroLevel(newcomerId));
        }
        co_await UpdateHeroHpBar(STEP, slot, false, 0.0f, 1.0f);
    }
    _sessionDataManager->GetSessionData().CurrentMatch.currentScore =
        static_cast<float>(_sessionDataManager->GetEndlessModeScore());
    if (view != nullptr) {
        view->UpdateCurrentScore(_sessionDataManager->GetEndlessModeScore());
    }
}

// Each frame until the game time reaches the duration: apply(elapsed / duration), ending at 1.
engine::Routine GameManager::MyGameManager::Animate(float duration, std::function<void(float)> apply) {
    // The first value comes at once and the last is capped. With a duration of 0.25 and frames of
    // 0.1 seconds, apply receives 0, 0.4, 0.8 and 1. A duration of zero gives a single call with 1
    // and avoids the division.
    for (float elapsed = 0.0f;;) {
        apply(duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f);
        if (elapsed >= duration) {
            break;
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

// Not a coroutine itself: it hands the lambda to Animate, which keeps it for the whole run, so the
// captures must be by value. From 0.8 to 0.5, the half-way point shows 0.65. The view is looked up
// at each step because the screen may go while the bar moves.
engine::Routine GameManager::MyGameManager::UpdateHeroHpBar(float duration, int heroIndex, bool isPlayerHero,
                                                            float from, float to) {
    return Animate(duration, [this, heroIndex, isPlayerHero, from, to](float t) {
        if (UIGamePanel* view = View()) {
            view->UpdateHeroHpBar(heroIndex, isPlayerHero, from + (to - from) * t);
        }
    });
}

// Works like the hp bar but takes no hero index, since the player's team shares one special attack
// bar.
engine::Routine GameManager::MyGameManager::UpdateHeroManaBar(float duration, float from, float to) {
    return Animate(duration, [this, from, to](float t) {
        if (UIGamePanel* view = View()) {
            view->UpdatePlayerHeroSpecialAttackBar(from + (to - from) * t);
        }
    });
}
