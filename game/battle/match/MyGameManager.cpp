// Sections:
//   - life cycle and input: Awake, Init, Dispose, Update, swipes and moves
//   - status: the game status, pause and the way out
//   - speed and special attacks
//   - match end: forwarded to the match end
//   - queries

#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "game/battle/match/MatchEnd.h"
#include "game/battle/match/MatchSetup.h"
#include "game/battle/match/MatchSpecialAttacks.h"
#include "game/battle/match/MatchTurnLoop.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/Dot.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDeviceCommand.h"

#include <algorithm>

using State = GameSpecificGameSceneFSMState;
using GameStatus = CustomEnums::GameStatus;
using GameType = CustomEnums::GameType;

// Turns pointer input into moves and hands the rest of a battle to four parts. Each frame, Update
// first records turns and presses, then lets the bot play if autoplay is on, then reads a swipe;
// both routes end in TryMove, which starts the turn loop's move chain. CanStartMove is the shared
// gate, combining the session's status with the state of the turn loop and the match end. The
// parts are built with a reference to this controller while it is still being constructed, and
// they reach each other through it. Hub statics are tested for null before use, so an absent view
// or session turns a call into a no-op or a default answer.
GameManager::MyGameManager::MyGameManager()
    : setup(std::make_unique<MatchSetup>(*this)), turns(std::make_unique<MatchTurnLoop>(*this)),
      specialAttacks(std::make_unique<MatchSpecialAttacks>(*this)), end(std::make_unique<MatchEnd>(*this)) {}
// Defined here rather than in the header because the unique_ptr members can only destroy complete
// types, and the header merely forward-declares the four parts.
GameManager::MyGameManager::~MyGameManager() = default;

UIGamePanel* GameManager::MyGameManager::View() const {
    return _customPanels != nullptr ? _customPanels->GamePanel : nullptr;
}

void GameManager::MyGameManager::Awake() {
    // Registration happens only if the panel already exists when Awake runs; nothing in this class
    // tries again later.
    if (UIGamePanel* view = View()) {
        view->controller = this;
    }
}

void GameManager::MyGameManager::Init() {
    setup->Init();
}

void GameManager::MyGameManager::Dispose() {
    setup->Dispose();
}

void GameManager::MyGameManager::Update() {
    // Runs before the bot and the swipe so that a turn which became possible in this frame is
    // already counted when Swipe compares the press with it.
    if (_gameState != nullptr && _gameState->currentState() == State::Game) {
        NoteTurnAndPress();
    }
    if (_gameState != nullptr && _gameState->currentState() == State::Game && CanStartMove() && autoplay &&
        dotsBoard != nullptr) {
        TryBotMove(bot);
    }
    // CanStartMove is asked again rather than reused from above: a bot move just started has
    // closed it, so a swipe released in the same frame cannot add a second move.
    if (_gameState != nullptr && _gameState->currentState() == State::Game && CanStartMove()) {
        const Direction direction = Swipe();
        // Swipe also answers NONE and STATIONARY; neither names a neighbour to swap with, so only
        // the four real directions go on.
        if (direction == Direction::UP || direction == Direction::DOWN || direction == Direction::LEFT ||
            direction == Direction::RIGHT) {
            if (_currentIndicator) {
                engine::Destroy(_currentIndicator.get());
            }
            if (auto pair = GetDotsToSwap(direction)) {
                TryMove(*pair);
            }
        }
    }
    // Outside the state checks, so the back button is handled in every game state and also while
    // no move is possible.
    if (Halvane::Utils::DeviceCommand::IsBackButtonClicked() && _action != nullptr) {
        _action->DeviceBackButton();
    }
}

// The board selects a dot on every press it takes, in any turn, so the swipe's start point is
// recorded for each of them; a press taken before the player's turn began starts no swipe.
void GameManager::MyGameManager::NoteTurnAndPress() {
    const bool canMove = CanStartMove();
    // Counts only the change from "cannot move" to "can move". With canMove false, true, true,
    // false, true over five frames the counter goes 0, 1, 1, 1, 2. A pause seen by a frame also
    // closes the gate, so play after the resume counts as a new turn.
    if (canMove && !couldMoveLastFrame) {
        ++playerTurnsBegun;
    }
    couldMoveLastFrame = canMove;
    // A press the board does not accept leaves the earlier start point and its turn untouched.
    if (engine::Input::pointerDownThisFrame() && dotsBoard != nullptr && dotsBoard->acceptsPresses) {
        _firstPressPos = engine::Input::pointerDownPosition();
        // An empty value marks a press made while no move was possible. It equals no turn number,
        // so Swipe will reject its release.
        pressTurn = canMove ? std::optional<std::uint64_t>(playerTurnsBegun) : std::nullopt;
    }
}

Direction GameManager::MyGameManager::Swipe() {
    // Call this at most once per release: it uses up pressTurn, and a second call in the same
    // frame would take the stale-press branch below and unselect the dots.
    if (!IsPlayerTurn()) {
        return Direction::NONE;
    }
    if (!engine::Input::pointerUpThisFrame()) {
        return Direction::NONE;
    }
    // Comparing an optional with a number is also unequal when it is empty. So a press from turn 3
    // released in turn 4, and a press made outside the player's turn, both end here.
    if (pressTurn != playerTurnsBegun) {
        // Its dot was selected when the player could not move: let it go rather than swap it in a
        // direction read from another press.
        pressTurn.reset();
        if (dotsBoard != nullptr) {
            dotsBoard->Rules().UnselectAllDots();
        }
        return Direction::STATIONARY;
    }
    pressTurn.reset();
    _secondPressPos = engine::Input::pointerUpPosition();
    // For a press at (100, 200) and a release at (160, 210) this holds (60, 10). The direction
    // below is worked out from the two points, not from this difference.
    _currentSwipe = {_secondPressPos.x - _firstPressPos.x, _secondPressPos.y - _firstPressPos.y};
    const Direction direction = DotsBoardView::SwipeDirection(_firstPressPos, _secondPressPos);
    // The switch only logs; whatever direction was found, including one without a log line, is
    // returned unchanged.
    switch (direction) {
    case Direction::UP:
        engine::Log("up swipe");
        break;
    case Direction::DOWN:
        engine::Log("down swipe");
        break;
    case Direction::LEFT:
        engine::Log("left swipe");
        break;
    case Direction::RIGHT:
        engine::Log("right swipe");
        break;
    default:
        break;
    }
    return direction;
}

std::optional<DotsToSwap> GameManager::MyGameManager::GetDotsToSwap(Direction direction) const {
    if (dotsBoard == nullptr) {
        return std::nullopt;
    }
    return dotsBoard->Rules().GetDotsToSwap(direction);
}

bool GameManager::MyGameManager::TryMove(const DotsToSwap& pair) {
    // The gate is repeated here although Update and TryBotMove have tested it, because this method
    // is public and must refuse a move whoever calls it.
    if (!CanStartMove() || !pair.IsComplete() || dotsBoard == nullptr) {
        return false;
    }
    // The status changes before the routine's first wait, so the same frame cannot start another.
    turns->StartMove(pair);
    return true;
}

void GameManager::MyGameManager::SetGameTypeToStart(GameType type) {
    // The type is stored before the state changes, so code that reacts to the Game state opening
    // already finds it.
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameType(type);
    }
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Game);
    }
}

GameType GameManager::MyGameManager::GetGameTypeToStart() const {
    return _sessionDataManager != nullptr ? _sessionDataManager->GetGameType() : GameType::Story;
}

void GameManager::MyGameManager::ShowBattleVsSplashWhileLoadingGame() {
    StartGameFromBattleVsSplash();
}

void GameManager::MyGameManager::StartGameFromBattleVsSplash() {
    setup->StartGameFromBattleVsSplash();
}

// --- status ------------------------------------------------------------------------------------

GameStatus GameManager::MyGameManager::GetGameStatus() const {
    // Without a session the answer is Paused, which keeps IsPlayerTurn and therefore CanStartMove
    // false: no move can start.
    return _sessionDataManager != nullptr ? _sessionDataManager->GetGameStatus() : GameStatus::Paused;
}

bool GameManager::MyGameManager::IsPlayerTurn() const {
    return GetGameStatus() == GameStatus::PlayerTurn;
}
bool GameManager::MyGameManager::IsGamePaused() const {
    return GetGameStatus() == GameStatus::Paused;
}

bool GameManager::MyGameManager::IsTurnChainRunning() const {
    return turns->IsChainRunning();
}

bool GameManager::MyGameManager::CanStartMove() const {
    // All four tests are needed: the status alone does not tell whether the player's pause is up,
    // the match has ended or a chain is still running.
    return IsPlayerTurn() && !turns->IsPausedByPlayer() && !end->HasEnded() && !IsTurnChainRunning();
}

bool GameManager::MyGameManager::HasMatchEnded() const {
    return end->HasEnded();
}

bool GameManager::MyGameManager::IsPausedByPlayer() const {
    return turns->IsPausedByPlayer();
}

bool GameManager::MyGameManager::IsWaitingForBackend() const {
    return end->IsWaitingForBackend();
}

void GameManager::MyGameManager::SetGameStatus(GameStatus status) {
    // Without a session the new status is dropped, and GetGameStatus goes on answering Paused.
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameStatus(status);
    }
}

void GameManager::MyGameManager::PauseGame() {
    // The turn loop is paused whether or not there is a view; the panel only shows it.
    turns->Pause();
    if (UIGamePanel* view = View()) {
        view->ShowGamePausedPanel();
    }
}

void GameManager::MyGameManager::UnpauseGame() {
    if (UIGamePanel* view = View()) {
        view->HideGamePausedPanel();
    }
    // The end state is passed along so that closing the pause panel after the match is over does
    // not hand the player a turn.
    turns->Resume(end->HasEnded());
}

void GameManager::MyGameManager::GoToHome() {
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Home);
    }
}

void GameManager::MyGameManager::GoToCatalog() {
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Catalog);
    }
}

// --- speed and special attacks -----------------------------------------------------------------

void GameManager::MyGameManager::ChangeGameSpeed() {
    // Steps 1, 2, 4 and back to 1. The exact float comparisons hold because these values are
    // represented exactly. The field is public, and any other value set from outside matches no
    // branch, stays as it is and is still passed on below.
    if (timeScaleMultiplier == 1.0f) {
        timeScaleMultiplier = 2.0f;
    } else if (timeScaleMultiplier == 2.0f) {
        timeScaleMultiplier = 4.0f;
    } else if (timeScaleMultiplier == 4.0f) {
        timeScaleMultiplier = 1.0f;
    }
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameTimeScale(timeScaleMultiplier);
    }
    if (UIGamePanel* view = View()) {
        view->UpdateCurrentSpeedButton(timeScaleMultiplier);
    }
}

void GameManager::MyGameManager::ExecuteSpecialAttackHorizontal() {
    specialAttacks->Execute(CustomEnums::GameSpecialAttack::Horizontal);
}
void GameManager::MyGameManager::ExecuteSpecialAttackVertical() {
    specialAttacks->Execute(CustomEnums::GameSpecialAttack::Vertical);
}
void GameManager::MyGameManager::ExecuteSpecialAttackBomb() {
    specialAttacks->Execute(CustomEnums::GameSpecialAttack::Bomb);
}
void GameManager::MyGameManager::ExecuteSpecialAttackSameType() {
    specialAttacks->Execute(CustomEnums::GameSpecialAttack::SameType);
}
void GameManager::MyGameManager::ExecuteSpecialAttack(CustomEnums::GameSpecialAttack kind) {
    specialAttacks->Execute(kind);
}

bool GameManager::MyGameManager::TryBotMove(GreedyMatchBot& player) {
    if (dotsBoard == nullptr || !CanStartMove()) {
        return false;
    }
    if (_sessionDataManager != nullptr) {
        // The attack is fired before the swap is chosen, so BestMove is asked after Execute has
        // returned.
        if (auto kind = player.SpecialAttackToFire(dotsBoard->Rules(),
                                                   _sessionDataManager->GetPlayerTeamSpellLoaded())) {
            specialAttacks->Execute(*kind);
        }
    }
    auto pair = player.BestMove(dotsBoard->Rules());
    // TryMove checks the gate once more, so false means that no swap started, though a special
    // attack may have been executed just before.
    return pair && TryMove(*pair);
}

// --- match end ---------------------------------------------------------------------------------

void GameManager::MyGameManager::PlayerWonGame() {
    // The match-end state is kept only in `end`; CanStartMove and UnpauseGame read it through
    // HasEnded, so there is no second flag here to keep in step.
    end->PlayerWonGame();
}
void GameManager::MyGameManager::EnemyWonGame() {
    end->EnemyWonGame();
}
void GameManager::MyGameManager::RetryWinReport() {
    end->RetryWinReport();
}
bool GameManager::MyGameManager::HasWinReportFailed() const {
    return end->HasWinReportFailed();
}
void GameManager::MyGameManager::WatchAdsForExtraLife() {
    end->WatchAdsForExtraLife();
}
void GameManager::MyGameManager::GetExtraLife() {
    end->GetExtraLife();
}
void GameManager::MyGameManager::WatchAdsForGameWonCoinsBonus() {
    end->WatchAdsForGameWonCoinsBonus();
}
void GameManager::MyGameManager::AddCoinsForGameWonStoryModeBonus() {
    end->AddCoinsForGameWonStoryModeBonus();
}
void GameManager::MyGameManager::AddCoinsForGameWonEndlessModeBonus() {
    end->AddCoinsForGameWonEndlessModeBonus();
}
void GameManager::MyGameManager::BackFromGameWon() {
    end->BackFromGameWon();
}
void GameManager::MyGameManager::GameLost() {
    end->GameLost();
}
void GameManager::MyGameManager::GameFinished() {
    end->GameFinished();
}
void GameManager::MyGameManager::CloseGameFinished() {
    end->CloseGameFinished();
}
void GameManager::MyGameManager::WatchAdsAfterGameStarted() {
    end->WatchAdsAfterGameStarted();
}
bool GameManager::MyGameManager::HasWonAGame() const {
    return end->HasWonAGame();
}
void GameManager::MyGameManager::onRewardedAdUserEarnedRewardEvent(const std::string& adName,
                                                                   const std::string& adUnitId) {
    // Ad events are passed on unfiltered; telling one ad from another by its name is left to the
    // match end.
    end->onRewardedAdUserEarnedRewardEvent(adName, adUnitId);
}
void GameManager::MyGameManager::onRewardedAdClosedEvent(const std::string& adName,
                                                         const std::string& adUnitId) {
    end->onRewardedAdClosedEvent(adName, adUnitId);
}
void GameManager::MyGameManager::onRewardedAdFailedToShowEvent(const std::string& adName,
                                                               const std::string& adUnitId) {
    end->onRewardedAdFailedToShowEvent(adName, adUnitId);
}
void GameManager::MyGameManager::onInterstitialAdClosedEvent(const std::string& adName,
                                                             const std::string& adUnitId) {
    end->onInterstitialAdClosedEvent(adName, adUnitId);
}
void GameManager::MyGameManager::onInterstitialAdFailedToLoadEvent(const std::string& adName,
                                                                   const std::string& adUnitId) {
    end->onInterstitialAdFailedToLoadEvent(adName, adUnitId);
}

// --- queries -----------------------------------------------------------------------------------

int GameManager::MyGameManager::GetHeroTeamIndexAsInt(std::string_view slot) {
    // The result is the zero-based position in Slots, so the third entry gives 2. A slot that is
    // not listed gives 0, the same number as the first entry, so callers cannot tell these two
    // cases apart.
    const auto& slots = CustomEnums::TeamMembers::Slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == slot) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int GameManager::MyGameManager::GetRemovedDotsByType(const std::vector<Dot>& dots, DotType dotType) {
    // An empty list gives 0. The cast is there because count_if returns the iterator's difference
    // type, which is wider than int on common 64-bit platforms.
    return static_cast<int>(
        std::count_if(dots.begin(), dots.end(), [&](const Dot& d) { return d.Type == dotType; }));
}

// The defender of an attack: the engine's generator, seeded with --seed.
int GameManager::MyGameManager::GetRandomDefendingTeamIndex() {
    // The upper bound is exclusive: with SLOTS at 4 the call is Range(1, 5), which yields 1 to 4.
    return engine::Random::Range(1, SLOTS + 1);
}
