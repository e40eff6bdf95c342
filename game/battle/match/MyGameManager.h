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
//
// The controller keeps the interface and the swipe reading; its jobs are its parts, each in its
// own file with its own state: MatchSetup (bindings, figure holders, teams, board, the start),
// MatchTurnLoop (the move, the attacks, both turns and the pause), MatchSpecialAttacks (the four
// paid attacks and their buttons) and MatchEnd (win reports, rewards, extra life, ads, the way back).

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/battle/screen/GameScreenController.h"
#include "game/board/Direction.h"
#include "game/board/DotType.h"
#include "game/board/DotsToSwap.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/records/HeroRecords.h"
#include "game/shell/hub/MatchControls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnimatorManager;
class BoardRandom;
class MatchEnd;
class MatchSetup;
class MatchSpecialAttacks;
class MatchTurnLoop;
class DotsBoardView;
class UIGamePanel;
struct Dot;

class GameManager::MyGameManager : public engine::Component,
                                   public GameScreenController,
                                   public MatchControls {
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
    void SetGameTypeToStart(CustomEnums::GameType type) override;
    CustomEnums::GameType GetGameTypeToStart() const;

    // --- button handlers
    void ShowBattleVsSplashWhileLoadingGame();
    void StartGameFromBattleVsSplash();
    void ChangeGameSpeed();
    void ExecuteSpecialAttackHorizontal();
    void ExecuteSpecialAttackVertical();
    void ExecuteSpecialAttackBomb();
    void ExecuteSpecialAttackSameType();
    void ExecuteSpecialAttack(CustomEnums::GameSpecialAttack kind);
    void PauseGame() override;
    void UnpauseGame();
    void GoToHome();
    void GoToCatalog();

    // --- match end
    void PlayerWonGame();
    void EnemyWonGame();
    // The unconfirmed win's retry button: the report sent again under its first idempotency key.
    void RetryWinReport();
    // The win's report failed or its answer could not be read; nothing of the win was granted.
    bool HasWinReportFailed() const;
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
    CustomEnums::GameStatus GetGameStatus() const override;
    static int GetHeroTeamIndexAsInt(std::string_view slot);
    static int GetRemovedDotsByType(const std::vector<Dot>& dots, DotType dotType);
    // The defender of an attack: 1 to 4, from the engine's generator (seeded with --seed).
    static int GetRandomDefendingTeamIndex();
    // Whether a move, an attack, an enemy turn or the start of the match is still running.
    bool IsTurnChainRunning() const;
    // Whether the player can move now: the player's turn and nothing of the last move still running.
    bool CanStartMove() const;
    float GetTimeScaleMultiplier() const { return timeScaleMultiplier; }
    bool HasMatchEnded() const;
    bool IsPausedByPlayer() const;
    // A win report or a bonus claim waits for the backend's answer.
    bool IsWaitingForBackend() const;

    // What an accepted swipe does: starts the move sequence for the pair. False (nothing started)
    // when the player cannot move now or the pair lacks one of its dots.
    bool TryMove(const DotsToSwap& pair);
    // The bot's move: a special attack first when it judges one worth its mana, then its best swap.
    // False when no move started.
    bool TryBotMove(GreedyMatchBot& player);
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
    friend class MatchSetup;
    friend class MatchTurnLoop;
    friend class MatchSpecialAttacks;
    friend class MatchEnd;

    UIGamePanel* View() const;
    void SetGameStatus(CustomEnums::GameStatus status);

    // Counts the player's turns by the frames in which a move became possible; the press remembers
    // the turn it was made in (none: made while the player could not move).
    void NoteTurnAndPress();
    std::uint64_t playerTurnsBegun = 0;
    bool couldMoveLastFrame = false;
    std::optional<std::uint64_t> pressTurn;
    engine::Vec2 _firstPressPos{};
    engine::Vec2 _secondPressPos{};
    engine::Vec2 _currentSwipe{};
    engine::Ref<engine::Object> _currentIndicator;
    GreedyMatchBot bot;

    // The jobs of a match, each with its own state; they reach each other through this object.
    std::unique_ptr<MatchSetup> setup;
    std::unique_ptr<MatchTurnLoop> turns;
    std::unique_ptr<MatchSpecialAttacks> specialAttacks;
    std::unique_ptr<MatchEnd> end;
};
