#pragma once
// The controller of one battle: prepares the match, reads the player's swipes, runs the move on
// the board, turns the removed dots into the heroes' attacks, plays the enemy's turn, keeps the
// game screen up to date and ends the match with its cloud calls and rewarded ads.
//
// The battle screen's view (UIGamePanel) starts it with Init when the Game state opens and stops
// it with Dispose. It reaches everything through the hub's statics; each of them may be absent
// (a headless run without a view, a test without ads), and the match still plays:
//
//   GameManager::_sessionDataManager = &session;   // required: teams, levels, the match record
//   auto* match = hubObject->AddComponent<GameManager::MyGameManager>();
//   match->Init();                                 // the splash, or nothing without a view
//   match->StartGameFromBattleVsSplash();          // what the splash's start button does
//   ...frames...; match->TryMove(pair);            // what an accepted swipe does
//
// A move starts only in the player's turn while no move, attack or enemy turn is still running;
// a pause taken during those remembers the turn they were in and its resume gives that back, so
// resuming can never open a second move next to the first.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Geometry.h"
#include "game/ads/InterstitialRestartGuard.h"
#include "game/ads/MediationAdsManager.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/battle/screen/GameScreenController.h"
#include "game/board/Direction.h"
#include "game/board/DotType.h"
#include "game/board/DotsToSwap.h"
#include "game/data/backend/ExecuteCloudScriptResult.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/records/HeroRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class AnimatorManager;
class BoardRandom;
class DotsBoardView;
class UIGamePanel;
struct BoardTemplates;
struct Dot;

class GameManager::MyGameManager : public engine::Component, public GameScreenController {
public:
    static constexpr int SLOTS = 4;
    static constexpr float HORIZONTAL_PRICE = 0.25f;
    static constexpr float VERTICAL_PRICE = 0.5f;
    static constexpr float BOMB_PRICE = 0.75f;
    static constexpr float SAME_TYPE_PRICE = 1.0f;
    static constexpr std::string_view EXTRA_COINS_AD = CustomEnums::Ads::Rewarded::GainExtraCoinsGameWon;
    static constexpr std::string_view EXTRA_LIFE_AD = CustomEnums::Ads::Rewarded::GainExtraLife;

    MyGameManager();
    ~MyGameManager() override;

    // Registers with the battle screen's view, which starts it when the Game state opens.
    void Awake() override;
    void Init() override;
    void Dispose() override;
    void Update() override;

    // Stores the game type in the match in progress and opens the Game state.
    void SetGameTypeToStart(CustomEnums::GameType type);
    CustomEnums::GameType GetGameTypeToStart() const;

    // --- button handlers
    void ShowBattleVsSplashWhileLoadingGame();
    void StartGameFromBattleVsSplash();
    void ChangeGameSpeed();
    void ExecuteSpecialAttackHorizontal();
    void ExecuteSpecialAttackVertical();
    void ExecuteSpecialAttackBomb();
    void ExecuteSpecialAttackSameType();
    void PauseGame();
    void UnpauseGame();
    void GoToHome();
    void GoToCatalog();

    // --- match end (MyGameManagerEnd.cpp)
    void PlayerWonGame();
    void EnemyWonGame();
    void WatchAdsForExtraLife();
    void GetExtraLife();
    void WatchAdsForGameWonCoinsBonus();
    void AddCoinsForGameWonStoryModeBonus();
    void AddCoinsForGameWonEndlessModeBonus();
    void BackFromGameWon();
    void GameLost();
    void GameFinished();
    void CloseGameFinished();
    void WatchAdsAfterGameStarted();
    bool HasWonAGame() const;
    void onRewardedAdUserEarnedRewardEvent(const std::string& adName, const std::string& adUnitId);
    void onRewardedAdClosedEvent(const std::string& adName, const std::string& adUnitId);
    void onRewardedAdFailedToShowEvent(const std::string& adName, const std::string& adUnitId);
    void onInterstitialAdClosedEvent(const std::string& adName, const std::string& adUnitId);
    void onInterstitialAdFailedToLoadEvent(const std::string& adName, const std::string& adUnitId);

    // --- queries
    bool IsPlayerTurn() const;
    bool IsGamePaused() const;
    CustomEnums::GameStatus GetGameStatus() const;
    static int GetHeroTeamIndexAsInt(std::string_view slot);
    static int GetRemovedDotsByType(const std::vector<Dot>& dots, DotType dotType);
    // The defender of an attack: 1 to 4, from the engine's generator (seeded with --seed).
    static int GetRandomDefendingTeamIndex();
    // Whether a move, an attack, an enemy turn or the start of the match is still running.
    bool IsTurnChainRunning() const;
    // Whether the player can move now: the player's turn and nothing of the last move still running.
    bool CanStartMove() const;
    float GetTimeScaleMultiplier() const { return timeScaleMultiplier; }
    bool HasMatchEnded() const { return matchEnded; }
    bool IsPausedByPlayer() const { return pausedByPlayer; }
    // A win report or a bonus claim waits for the backend's answer.
    bool IsWaitingForBackend() const { return winReportInFlight || bonusClaimInFlight; }

    // What an accepted swipe does: starts the move sequence for the pair. False (nothing started)
    // when the player cannot move now or the pair lacks one of its dots.
    bool TryMove(const DotsToSwap& pair);
    // The pair a swipe in that direction from the selected dot would swap.
    std::optional<DotsToSwap> GetDotsToSwap(Direction direction) const;
    Direction Swipe();

    // The board; created on the controller's object at the first Init unless one was given. The
    // random numbers it draws come from `boardRandom` when set before that (a seeded test, the
    // simulator), else from the engine's generator.
    DotsBoardView* dotsBoard = nullptr;
    BoardRandom* boardRandom = nullptr;
    // The greedy bot plays the player's moves (automation scripts, demonstrations).
    bool autoplay = false;
    // Called with each match end: true for a win (the won panel shown), false for a loss.
    std::function<void(bool won)> onMatchEnded;

    // Figure holders (created by Init), by slot, plus the notices' holders.
    std::vector<AnimatorManager*> teamMembersAnimators;
    std::vector<AnimatorManager*> enemiesAnimators;
    AnimatorManager* rewardAnimator = nullptr;
    AnimatorManager* otherGameEventsAnimator = nullptr;
    CustomEnums::GameType gameType = CustomEnums::GameType::Story;
    std::vector<CatalogHeroElement> endlessEnemies;
    float timeScaleMultiplier = 1.0f;
    bool canGetReward = false;

private:
    // MyGameManager.cpp
    void AttachEvents(bool attach);
    void AttachAdEvents(bool attach);
    void CreateAnimators();
    void DestroyAnimators();
    void EnsureBoard();
    void LoadGame();
    void StartGameAfterWatchedAdIfNeeded();
    void ResetGame();
    void InitTeams();
    void InitDotsBoard();
    void ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack kind);
    void UpdateSpecialAttackButtonsInteractability();
    std::vector<std::string> TeamPictures() const;
    std::vector<std::string> EnemyPictures() const;
    std::vector<TeamHeroElement> StoryEnemyLineUp() const;
    // Status changes of the turn loop: while the player's pause is up they are kept for its resume.
    void SetTurnStatus(CustomEnums::GameStatus status);
    void SetGameStatus(CustomEnums::GameStatus status);
    void ShowHearts(int lives, bool attackerIsPlayer);

    // MyGameManagerTurns.cpp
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
    engine::Routine Animate(float duration, std::function<void(float)> apply);
    engine::Routine BringInNextEndlessEnemy(const std::string& defendingSlot);
    void ShowAttack(const std::string& attackerSlot, const std::string& defenderSlot, bool isPlayerHeroTeam,
                    float damage);
    // Starts a routine that is a link of the turn chain and remembers it.
    void StartTurnChain(engine::Routine routine);

    // MyGameManagerEnd.cpp
    void ReportWin(std::string_view function, const nlohmann::json& argument,
                   std::function<void(const Halvane::ExecuteCloudScriptResult&)> apply);
    void GameWonStoryMode();
    void GameWonEndlessMode();
    engine::Routine UpdateHeroExp(float animationDuration, int heroIndex, double startExp, double finalExp);
    void ClaimBonus(std::string_view function, nlohmann::json argument);
    void EndMatch();
    void ShowAdNotReady();
    void RefreshTopMenuCurrencies();

    UIGamePanel* View() const;

    std::unique_ptr<BoardTemplates> boardTemplates;
    bool ownsBoard = false;
    engine::Vec2 _firstPressPos{};
    engine::Vec2 _secondPressPos{};
    engine::Vec2 _currentSwipe{};
    engine::Ref<engine::Object> _currentIndicator;
    engine::RoutineHandle turnChain;
    engine::RoutineHandle startChain;
    bool pausedByPlayer = false;
    // The move sequence or the no-moves rebuild is changing the board.
    bool boardBusy = false;
    CustomEnums::GameStatus statusAfterPause = CustomEnums::GameStatus::PlayerTurn;
    bool matchEnded = false;
    bool winReportInFlight = false;
    bool winReported = false;
    bool bonusClaimed = false;
    bool bonusClaimInFlight = false;
    bool attached = false;
    Halvane::MediationAdsManager::RewardedVideoListeners rewardedListeners;
    Halvane::MediationAdsManager::InterstitialVideoListeners interstitialListeners;
    InterstitialRestartGuard interstitialGuard;
    GreedyMatchBot bot;
};
